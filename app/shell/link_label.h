// A label drawn as a link (underlined, dark blue) that reports its clicks.
#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace velmora {

class LinkLabel : public QLabel {
public:
    LinkLabel()
    {
        setStyleSheet("color: rgb(0, 0, 192); text-decoration: underline;");
        setCursor(Qt::PointingHandCursor);
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

} // namespace velmora
