// Small helpers of the tools' option controls.
#pragma once

#include "text/number_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace velmora {

// Fills a list with its entries and chooses one.
inline void fill(QComboBox* list, const QStringList& items, int selected)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

// The number a list shows, or a box holds.
inline int shown_number(const QComboBox* list) { return list->currentText().toInt(); }
inline double typed_number(const QLineEdit* box) { return number_read_from(box->text().toStdString()); }

// A check as the library takes it.
inline int flag(bool on) { return on ? 1 : 0; }

} // namespace velmora
