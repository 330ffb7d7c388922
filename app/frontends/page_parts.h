// The parts the tool pages are built of: named buttons and file fields, and
// rows of a grid.
#pragma once

#include "common/control_names.h"
#include "common/file_field.h"

#include <QPushButton>
#include <QString>

#include <initializer_list>

class QGridLayout;
class QLineEdit;

namespace velmora {

template <class Key>
QPushButton* button(const QString& caption, const QString& name, Key key, const QString& tip = {})
{
    auto* b = named(new QPushButton(caption), name, key);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

template <class Key>
FileField* file_field(const QString& name, Key key)
{
    auto* field = named(new FileField, name, key);
    field->setMinimumWidth(360);
    field->setClearButtonEnabled(true);
    return field;
}

// A row of a grid: a label, the field, and buttons after it.
void add_row(QGridLayout* grid, const QString& label, QLineEdit* field, std::initializer_list<QPushButton*> buttons);

} // namespace velmora
