// Clicks and keys on the grid: which cell was hit, the dialog it opens, where
// the dialog is placed, and the design's change when the dialog is accepted;
// each change is one step of the undo history.
#include "tablecreator/table_creator.h"

#include "tablecreator/cell_info_dialog.h"
#include "tablecreator/copy_cell_dialog.h"
#include "tablecreator/table_creator_window.h"
#include "tablecreator/table_grid.h"

#include <QCheckBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora {

void TableCreator::grid_clicked(Qt::MouseButton button, QPoint at)
{
    read_table_size();
    const auto hit = picTable->cell_at(at);
    if (!hit) return;
    picTable->set_current_cell(*hit);
    open_cell(*hit, button == Qt::LeftButton);
}

void TableCreator::grid_key(GridKey key)
{
    read_table_size();
    const CellPosition at = picTable->current_cell();
    // Only a visible cell is edited; a damaged design may leave the keys on
    // a covered one.
    if (!Cells.cell(at.row, at.col).is_visible()) return;
    if (key == GridKey::clear) {
        intRow = at.row;
        intCol = at.col;
        clear_current_cell();
    } else {
        open_cell(at, key == GridKey::edit);
    }
}

void TableCreator::open_cell(CellPosition at, bool cell_dialog)
{
    intRow = at.row;
    intCol = at.col;
    int row = at.row;
    int col = at.col;
    picTable->HighlightCell(row, col);
    if (cell_dialog)
        cell_dialog_sequence();
    else
        copy_dialog_sequence();
    // Back from the dialog, the window takes the keys again, the grid's
    // current cell with them, even where no window manager hands them back.
    window_.window_widget()->activateWindow();
}

bool TableCreator::outline_cell(int& row, int& col)
{
    DrawTable();
    return picTable->HighlightCell(row, col);
}

void TableCreator::place_dialog(QWidget* dialog) const
{
    dialog->adjustSize();
    const QRect screen = picTable->screen()->availableGeometry();
    const QPoint grid = picTable->mapToGlobal(QPoint(0, 0));
    // 540 twips below the grid's top, then one row height and a pixel per
    // row down to the clicked row; never below four fifths of the screen.
    int top = grid.y() + 36 + (picTable->layout().H + 1) * intRow;
    top = std::min(top, screen.top() + screen.height() * 4 / 5);
    // Kept wholly on the screen.
    const QSize frame = dialog->frameGeometry().size();
    const int left = std::clamp(grid.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width()));
    top = std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height()));
    dialog->move(left, top);
}

void TableCreator::cell_dialog_sequence()
{
    CellInfoDialog& dialog = *frmCellInfo;
    dialog.show_cell(Cells, {intRow, intCol}, window_.table_colours(), IsPlaceMarker(intRow, intCol));
    place_dialog(&dialog);
    dialog.exec();
    const CellAnswer answer = dialog.answer();
    if (!answer.blnAccepted) {
        DrawTable();
        return;
    }

    as_step("Edit cell", [&] {
        Cells.change_span(intRow, intCol, answer.intRowSpan, answer.intColSpan);
        TableCell& cell = Cells.cell(intRow, intCol);
        dialog.read_into(cell);
        if (cell.Content.empty() && chkAddPlaceMarkers->isChecked())
            cell.Content = TableDesign::PlaceMarkerText(intRow, intCol);
    });
    window_.clear_result();
    DrawTable();
}

void TableCreator::copy_dialog_sequence()
{
    read_table_size();
    CopyCellDialog& dialog = *frmCopyCell;
    const CellPosition source{intRow, intCol};
    dialog.show_source(Cells, source, window_.table_colours(), IsPlaceMarker(intRow, intCol));
    place_dialog(&dialog);
    dialog.exec();
    const CopyAnswer answer = dialog.answer();
    if (!answer.blnDoCopy) {
        DrawTable();
        return;
    }

    as_step("Copy cell", [&] {
        const TableCell& from = Cells.cell(intRow, intCol);
        // Copying colours to the whole table makes them the table's colours.
        if (answer.target == CopyTarget::table && answer.settings.colours && from.has_own_colours())
            window_.set_table_colours({true, from.TextColor, from.BackgroundColor});
        Cells.copy_cell(source, answer.settings, answer.target, answer.target_cell);
    });
    window_.clear_result();
    DrawTable();
}

void TableCreator::clear_current_cell()
{
    // An emptied cell takes its place marker, as one accepted empty does.
    const std::string emptied =
        chkAddPlaceMarkers->isChecked() ? TableDesign::PlaceMarkerText(intRow, intCol) : std::string();
    if (Cells.cell(intRow, intCol).Content == emptied) return;
    as_step("Clear cell", [&] { Cells.cell(intRow, intCol).Content = emptied; });
    window_.clear_result();
    DrawTable();
}

} // namespace velmora
