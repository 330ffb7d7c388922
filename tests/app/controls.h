// Finds the controls of a window or dialog by their object names, as a user
// finds them by their captions: a single control by its name, a member of a
// control array by its name and index ("txbOutputFile", Tool::data_to_table
// finds "txbOutputFile_3"). A name that is missing or found twice ends the
// test program, naming it; control_if_made allows a window made on first use
// to be missing still.
#pragma once

#include "common/tools.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTabWidget>

#include <type_traits>

namespace velmora::test {

namespace detail {

template <class Widget>
Widget* find_control(const QObject& parent, const QString& name, bool may_be_missing)
{
    const QList<Widget*> found = parent.findChildren<Widget*>(name);
    if (found.isEmpty() && may_be_missing) return nullptr;
    if (found.size() != 1)
        qFatal("%s: %lld controls named %s", qPrintable(parent.objectName()), static_cast<long long>(found.size()),
               qPrintable(name));
    return found.front();
}

} // namespace detail

template <class Widget>
Widget* control(const QObject& parent, const QString& name, int index = -1)
{
    const QString full = index < 0 ? name : name + "_" + QString::number(index);
    return detail::find_control<Widget>(parent, full, false);
}

// The window or dialog named name, or nullptr while it has not been made.
template <class Widget>
Widget* control_if_made(const QObject& parent, const QString& name)
{
    return detail::find_control<Widget>(parent, name, true);
}

template <class Widget, class Key>
requires std::is_enum_v<Key> Widget* control(const QObject& parent, const QString& name, Key key)
{
    return control<Widget>(parent, name, index_of(key));
}

// The controls that most tests of the main window use.
inline QTabWidget* tabs(const QObject& window) { return control<QTabWidget>(window, "SSTab1"); }
inline void show_tab(const QObject& window, Tool tool) { tabs(window)->setCurrentIndex(tab_of(tool)); }
inline QLineEdit* input_field(const QObject& window, Tool tool)
{
    return control<QLineEdit>(window, "txbInputFile", tool);
}
inline QLineEdit* output_field(const QObject& window, Tool tool)
{
    return control<QLineEdit>(window, "txbOutputFile", tool);
}
inline QPushButton* run_button(const QObject& window, Tool tool)
{
    return control<QPushButton>(window, "cmdPerformOperation", tool);
}
inline QLabel* result_line(const QObject& window, Tool tool) { return control<QLabel>(window, "Label2", tool); }
inline QCheckBox* use_colours_box(const QObject& window, ColourSet set)
{
    return control<QCheckBox>(window, "chkUseSpecifiedColors", set);
}

} // namespace velmora::test
