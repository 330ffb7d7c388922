// Return and Enter on a focused push button of the main window press it, as
// they do in a dialog; a main window has no default button to take them.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace velmora {

class EnterPressesButtons : public QObject {
public:
    // Watches every push button inside widget.
    void watch(QWidget* widget)
    {
        for (QPushButton* button : widget->findChildren<QPushButton*>()) button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || button == nullptr || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

} // namespace velmora
