#include "shell/keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velmora {

void KeyboardReturn::watch() { qApp->installEventFilter(this); }

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event)
{
    // A window that loses the keyboard because it is being hidden; a tool
    // tip never has it, and a window left for another program stays shown.
    if (event->type() != QEvent::WindowDeactivate || !watched->isWidgetType()) return false;
    const auto* closed = static_cast<QWidget*>(watched);
    if (!closed->isWindow() || closed->parentWidget() == nullptr || closed->testAttribute(Qt::WA_Mapped)) return false;
    // Once a dialog's own event loop has ended, unless the window system
    // has handed the keyboard on meanwhile.
    QPointer<QWidget> back = closed->parentWidget()->window();
    QTimer::singleShot(0, this, [back] {
        const QWidget* active = QApplication::activeWindow();
        if (back != nullptr && back->isVisible() && (active == nullptr || !active->isVisible())) back->activateWindow();
    });
    return false;
}

} // namespace velmora
