// Return and Enter in the program's dialogs: a text box or a list never
// passes them on to a default button, so one Enter in a box cannot accept a
// dialog. A focused push button clicks itself on Enter before the key reaches
// its dialog, and a text box's own reaction runs from its returnPressed
// signal.
#pragma once

#include <QKeyEvent>

namespace velmora {

// Takes Return and Enter (the dialog's keyPressEvent then stops); returns
// false for every other key, which the dialog passes on as usual (Escape
// still cancels).
inline bool stop_enter_key(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    event->accept();
    return true;
}

} // namespace velmora
