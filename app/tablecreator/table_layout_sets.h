// The table layout sets of Data to Table and of the Table Creator: width,
// width unit, border, cell padding and cell spacing, each set in the table
// properties dialog, which its button opens. The sets share the dialog, made
// on first use.
#pragma once

#include "common/tools.h"
#include "table/table_options.h"

#include <functional>

class QPushButton;
class QWidget;

namespace velmora {

class SpecifyBorderDialog;

class TableLayoutSets {
public:
    // The dialog is a child of window.
    explicit TableLayoutSets(QWidget* window);

    // The button that opens the dialog for the set; made once for each set.
    QPushButton* make_button(LayoutSet set);

    // The start state: no width, border 1, cell padding and spacing 4.
    void reset();

    TableLayout layout(LayoutSet set) const;
    void set_layout(LayoutSet set, const TableLayout& layout);

    // Run after the dialog was accepted, with the set's layout before, and
    // after it was cancelled.
    std::function<void(LayoutSet set, const TableLayout& before)> changed;
    std::function<void()> cancelled;

private:
    void specify_table_properties(LayoutSet set);

    QWidget* window_;
    PerLayoutSet<QPushButton*> cmdSpecifyBorder;
    PerLayoutSet<int> intTableWidth;
    PerLayoutSet<int> intTableWidthInPixels;
    PerLayoutSet<int> intTableBorder;
    PerLayoutSet<int> intTableCellPadding;
    PerLayoutSet<int> intTableCellSpacing;
    SpecifyBorderDialog* frmSpecifyBorderEtc = nullptr;
};

} // namespace velmora
