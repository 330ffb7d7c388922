// A label drawn as a link (underlined, dark blue) that opens its address: by
// a click, or by Enter or Space when it has the keyboard focus.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace velmora {

class LinkLabel : public QLabel {
public:
    LinkLabel()
    {
        setStyleSheet("QLabel { color: rgb(0, 0, 192); text-decoration: underline; }"
                      "QLabel:focus { border: 1px dotted rgb(0, 0, 192); }");
        setCursor(Qt::PointingHandCursor);
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setFocusPolicy(Qt::StrongFocus);
    }

    // Shows a short caption for the address, which the tool tip gives whole.
    void set_address(const QString& address, const QString& caption)
    {
        address_ = address;
        setText(caption);
        setToolTip(address);
    }
    const QString& address() const { return address_; }

    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
        QLabel::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && clicked) {
            clicked();
            return;
        }
        QLabel::keyPressEvent(event);
    }

private:
    QString address_;
};

} // namespace velmora
