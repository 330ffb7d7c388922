// Small pieces shared by the Table Creator's cell and copy dialogs: named
// controls, plain captions, rows of controls, and the dialogs' handling of
// Return and Enter.
#pragma once

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <initializer_list>

namespace velmora {

// Gives a control its name, by which the program and its tests find it.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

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

// Return and Enter stop at the dialog, so a text box or a list never passes
// them on to a default button. A focused push button clicks itself on Enter
// before the key reaches its dialog, and a text box's own reaction runs from
// its returnPressed signal. Returns false for every other key, which the
// dialog's keyPressEvent passes on as usual (Escape still cancels).
inline bool stop_enter_key(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    event->accept();
    return true;
}

} // namespace velmora
