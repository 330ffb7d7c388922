// The Table Creator's lists of the numbers 1 to n: the size lists, the copy
// dialog's targets and the cell dialog's spans.
#pragma once

#include <QComboBox>
#include <QSignalBlocker>

namespace velmora {

// Refills a list with the items "1" to n and leaves it without a selection;
// filling runs no reaction.
inline void fill_numbers(QComboBox* list, int n)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (int k = 1; k <= n; ++k) list->addItem(QString::number(k));
    list->setCurrentIndex(-1);
}

} // namespace velmora
