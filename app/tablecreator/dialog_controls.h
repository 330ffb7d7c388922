// Small pieces shared by the Table Creator's cell and copy dialogs: plain
// captions and rows of controls (and named controls, through
// control_names.h).
#pragma once

#include "shell/control_names.h"

#include <QHBoxLayout>
#include <QLabel>

#include <initializer_list>

namespace velmora {

// A label showing its caption as plain text: "<BR>" in a caption is shown, not
// obeyed.
inline QLabel* caption_label(const char* text, const char* name)
{
    auto* caption = named(new QLabel(text), name);
    caption->setTextFormat(Qt::PlainText);
    return caption;
}

// The widgets side by side from the left.
inline QHBoxLayout* row_layout(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace velmora
