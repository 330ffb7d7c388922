// Small pieces shared by the Table Creator's dialogs and tab: plain captions
// and tool tips, rows of controls (and named controls, through
// control_names.h), and number settings in text boxes.
#pragma once

#include "common/control_names.h"
#include "text/number_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTextDocument>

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

// A tool tip that shows text as written: Qt takes a tool tip that looks like
// markup ("Add <HTML>...</HTML>") for rich text and hides its tags, so such
// a text goes as rich text that spells it out, its lines as they are (a
// wrapped rich tool tip breaks even a short text in odd places).
inline QString plain_tool_tip(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return text;
    return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

// The widgets side by side from the left.
inline QHBoxLayout* row_layout(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch(1);
    return row;
}

// A number setting as its box shows it: not specified as an empty box.
inline QString shown_setting(int value) { return value == not_specified ? QString() : QString::number(value); }

// The whole number typed into a box, a half going to the even neighbour, or
// not specified for an empty box.
inline int typed_setting(const QLineEdit* box)
{
    if (box->text().isEmpty()) return not_specified;
    return static_cast<int>(rounded_half_to_even(number_read_from(box->text().toStdString())));
}

} // namespace velmora
