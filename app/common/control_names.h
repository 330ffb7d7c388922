// Controls carry their names as object names, by which the program and its
// tests find them: a single control its plain name, a member of a control
// array its name, "_" and its index.
#pragma once

#include "common/tools.h"

#include <QString>

#include <type_traits>

namespace velmora {

template <class Widget>
Widget* named(Widget* widget, const QString& name, int index = -1)
{
    widget->setObjectName(index < 0 ? name : name + "_" + QString::number(index));
    return widget;
}

// A member of the control array of a tool or a set.
template <class Widget, class Key>
requires std::is_enum_v<Key> Widget* named(Widget* widget, const QString& name, Key key)
{
    return named(widget, name, index_of(key));
}

} // namespace velmora
