/*
 * Keeps the width, border, padding and spacing of several tables, each value indexed by its
 * LayoutSet, and lets the user edit one set at a time. A button from make_button runs
 * specify_table_properties, which shows the set in a dialog, waits for it and stores an accepted
 * answer. The outcome goes to the changed or the cancelled callback.
 */
#include "tablecreator/table_layout_sets.h"

#include "tablecreator/dialog_controls.h"
#include "tablecreator/specify_border_dialog.h"

#include <QPushButton>

namespace velmora {

TableLayoutSets::TableLayoutSets(QWidget* window) : window_(window) { reset(); }

QPushButton* TableLayoutSets::make_button(LayoutSet set)
{
    auto* button = set == LayoutSet::data_to_table ? new QPushButton("Specify width, border, cell paddin&g and spacing")
                                                   : new QPushButton("Specify w&idth etc.");
    if (set == LayoutSet::table_creator) button->setToolTip("Specify table width, border, cell padding and spacing.");
    cmdSpecifyBorder[set] = named(button, "cmdSpecifyBorder", set);
    // The connection ends with the button, its context object; this object must outlive the
    // button's clicks.
    QObject::connect(button, &QPushButton::clicked, button, [this, set] { specify_table_properties(set); });
    return button;
}

void TableLayoutSets::reset()
{
    for (const LayoutSet set : all_layout_sets) set_layout(set, TableLayout{});
}

TableLayout TableLayoutSets::layout(LayoutSet set) const
{
    return {intTableWidth[set], intTableWidthInPixels[set], intTableBorder[set], intTableCellPadding[set],
            intTableCellSpacing[set]};
}

void TableLayoutSets::set_layout(LayoutSet set, const TableLayout& layout)
{
    intTableWidth[set] = layout.width;
    intTableWidthInPixels[set] = layout.width_in_pixels;
    intTableBorder[set] = layout.border;
    intTableCellPadding[set] = layout.cell_padding;
    intTableCellSpacing[set] = layout.cell_spacing;
}

void TableLayoutSets::specify_table_properties(LayoutSet set)
{
    // One dialog serves all sets, so show_layout has to replace what the last one left in it.
    if (frmSpecifyBorderEtc == nullptr) frmSpecifyBorderEtc = new SpecifyBorderDialog(window_);
    SpecifyBorderDialog& dialog = *frmSpecifyBorderEtc;
    dialog.show_layout(layout(set));
    dialog.exec();
    const BorderAnswer answer = dialog.answer();
    if (!answer.blnAccepted) {
        if (cancelled) cancelled();
        return;
    }
    // Taken before set_layout overwrites the set, so that changed can pass on the old values.
    const TableLayout before = layout(set);
    set_layout(set, answer.layout);
    if (changed) changed(set, before);
}

} // namespace velmora
