// Controls carry their names as object names, by which the program and its
// tests find them: a single control its plain name, a member of a control
// array its name, "_" and its index.
#pragma once

#include <QString>

namespace velmora {

template <class Widget>
Widget* named(Widget* widget, const QString& name, int index = -1)
{
    widget->setObjectName(index < 0 ? name : name + "_" + QString::number(index));
    return widget;
}

} // namespace velmora
