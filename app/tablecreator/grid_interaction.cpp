// Clicks on the grid: which cell was hit, filling the cell and copy dialogs
// from it, placing them, and changing the design when they are accepted.
#include "tablecreator/table_creator.h"

#include "tablecreator/cell_info_dialog.h"
#include "tablecreator/colour_palette.h"
#include "tablecreator/copy_cell_dialog.h"
#include "shell/main_window.h"
#include "tablecreator/number_lists.h"
#include "text/number_text.h"
#include "tablecreator/table_grid.h"
#include "platform/text_trim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace velmora {

namespace {

QString decimal(int value) { return QString::number(value); }

// "row 3 column 4", each number after its own blank.
QString row_and_column(int row, int col) { return "row " + decimal(row) + " column " + decimal(col); }

// Fills a list with "1" to n and selects the item for the value, kept within
// the list so that a damaged design still shows a choice.
void fill_span_list(QComboBox* list, int n, int value)
{
    fill_numbers(list, n);
    list->setCurrentIndex(std::clamp(value, 1, std::max(n, 1)) - 1);
}

int alignment_index(int value) { return value >= 0 && value <= 3 ? value : 0; }

// The whole number typed into a box, or -1 for an empty box.
int typed_size(const QLineEdit* box)
{
    if (box->text().isEmpty()) return -1;
    return static_cast<int>(rounded_half_to_even(number_read_from(box->text().toStdString())));
}

} // namespace

void TableCreator::GridClicked(Qt::MouseButton button, QPoint at)
{
    ReadTableSize();
    for (int r = 1; r <= Cells.intNumRows; ++r) {
        for (int c = 1; c <= Cells.intNumCols; ++c) {
            const TableCell& cell = Cells.cell(r, c);
            if (!cell.is_visible() || at.x() < cell.Left || at.x() > cell.Right || at.y() < cell.Top ||
                at.y() > cell.Bottom)
                continue;
            intRow = r;
            intCol = c;
            int row = r;
            int col = c;
            HighlightCell(row, col);
            if (button == Qt::LeftButton)
                cell_dialog_sequence();
            else
                copy_dialog_sequence();
            return;
        }
    }
}

bool TableCreator::CellSizeOK()
{
    const auto conflict = Cells.span_conflict(intRow, intCol, frmCellInfo->intRowSpan, frmCellInfo->intColSpan);
    if (!conflict) return true;
    intCellConflictRow = conflict->row;
    intCellConflictCol = conflict->col;
    return false;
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
    TableCell& cell = Cells.cell(intRow, intCol);
    fill_span_list(dialog.cboRowSpan, Cells.intNumRows - intRow + 1, cell.RowSpan);
    fill_span_list(dialog.cboColSpan, Cells.intNumCols - intCol + 1, cell.ColSpan);
    lngThisCellTextColor = cell.TextColor;
    lngThisCellBackgroundColor = cell.BackgroundColor;
    lngTableTextColor = main_.lngTextColors[3];
    lngTableBackgroundColor = main_.lngBackgroundColors[3];
    dialog.lblCellAt->setText("Specify size, font, content, alignment, width and colors of cell at row  " +
                              decimal(intRow) + " column " + decimal(intCol));
    dialog.txbCellContent->setText(IsPlaceMarker(intRow, intCol) ? QString() : QString::fromStdString(cell.Content));
    dialog.cboAlign->setCurrentIndex(alignment_index(cell.Align));
    dialog.cboVAlign->setCurrentIndex(alignment_index(cell.VAlign));
    dialog.txbWidth->setText(cell.Width == -1 ? QString() : decimal(cell.Width));
    (cell.WidthInPixels != 0 ? dialog.optPixels : dialog.optPercent)->setChecked(true);
    dialog.txbHeight->setText(cell.Height == -1 ? QString() : decimal(cell.Height));
    (cell.HeightInPixels != 0 ? dialog.optPixelHeight : dialog.optPerCentHeight)->setChecked(true);
    dialog.txbFontFace->setText(QString::fromStdString(cell.FontFace));
    dialog.txbFontSize->setText(QString::fromStdString(cell.FontSize));
    place_dialog(&dialog);
    dialog.blnAccepted = false;
    dialog.exec();
    if (!dialog.blnAccepted) {
        DrawTable();
        return;
    }

    Cells.ChangeSpan(intRow, intCol, dialog.intRowSpan, dialog.intColSpan);
    cell.TextColor = lngThisCellTextColor;
    cell.BackgroundColor = lngThisCellBackgroundColor;
    const QString content = trim_spaces(dialog.txbCellContent->text());
    cell.Content = content.isEmpty() && chkAddPlaceMarkers->isChecked() ? TableDesign::PlaceMarkerText(intRow, intCol)
                                                                       : content.toStdString();
    cell.Align = std::max(dialog.cboAlign->currentIndex(), 0);
    cell.VAlign = std::max(dialog.cboVAlign->currentIndex(), 0);
    cell.Width = typed_size(dialog.txbWidth);
    cell.WidthInPixels = dialog.optPercent->isChecked() ? 0 : 1;
    cell.Height = typed_size(dialog.txbHeight);
    cell.HeightInPixels = dialog.optPerCentHeight->isChecked() ? 0 : 1;
    cell.FontFace = dialog.txbFontFace->text().toStdString();
    cell.FontSize = dialog.txbFontSize->text().toStdString();
    main_.ResetResult(-1);
    DrawTable();
}

void TableCreator::copy_dialog_sequence()
{
    ReadTableSize();
    CopyCellDialog& dialog = *frmCopyCell;
    const TableCell& source = Cells.cell(intRow, intCol);
    dialog.lblOfCellAt->setText("of cell at " + row_and_column(intRow, intCol));
    dialog.txbFromCellContent->setText(IsPlaceMarker(intRow, intCol) ? QString()
                                                                     : QString::fromStdString(source.Content));
    const bool own = source.has_own_colours();
    show_text_in_colours(*dialog.txbFromCellContent, own ? source.TextColor : main_.lngTextColors[3],
                    own ? source.BackgroundColor : main_.lngBackgroundColors[3]);
    dialog.lblAlign->setText(QString("Align = ") + horizontal_alignment_name(source.Align));
    dialog.lblVAlign->setText(QString("VAlign = ") + vertical_alignment_name(source.VAlign));
    QString width = "Width =";
    if (source.Width > 0) width += " " + decimal(source.Width) + (source.WidthInPixels != 0 ? " pixels" : "%");
    dialog.lblWidth->setText(width);

    dialog.cboToRow->setCurrentIndex(-1);
    dialog.cboToCol->setCurrentIndex(-1);
    if (intCol < Cells.intNumCols && Cells.cell(intRow, intCol + 1).RowSpan > 0) {
        dialog.cboToRow->setCurrentIndex(intRow - 1);
        dialog.cboToCol->setCurrentIndex(intCol);
    } else if (intCol == Cells.intNumCols && intRow < Cells.intNumRows && Cells.cell(intRow + 1, intCol).RowSpan > 0) {
        dialog.cboToRow->setCurrentIndex(intRow);
        dialog.cboToCol->setCurrentIndex(intCol - 1);
    }
    dialog.optToOneCell->setChecked(true);
    dialog.txbFontFace->setText(QString::fromStdString(source.FontFace));
    dialog.txbFontSize->setText(QString::fromStdString(source.FontSize));
    place_dialog(&dialog);
    dialog.blnDoCopy = false;
    dialog.exec();
    if (!dialog.blnDoCopy) {
        DrawTable();
        return;
    }

    const CopiedSettings settings{dialog.chkFont->isChecked(),      dialog.chkContent->isChecked(),
                                  dialog.chkColors->isChecked(),    dialog.chkAlignment->isChecked(),
                                  dialog.chkWidth->isChecked(),     dialog.chkHeight->isChecked()};
    CopyTarget target = CopyTarget::one_cell;
    if (dialog.optToAllCellsInRow->isChecked()) target = CopyTarget::row;
    if (dialog.optToAllCellsInColumn->isChecked()) target = CopyTarget::column;
    if (dialog.optToAllCellsInTable->isChecked()) target = CopyTarget::table;
    // Copying colours to the whole table makes them the table's colours.
    if (target == CopyTarget::table && settings.colors && source.has_own_colours()) {
        main_.lngTextColors[3] = source.TextColor;
        main_.lngBackgroundColors[3] = source.BackgroundColor;
        main_.chkUseSpecifiedColors[3]->setChecked(true);
        main_.UseSpecifiedColorsClicked(3);
    }
    Cells.CopyCell({intRow, intCol}, settings, target,
                   {dialog.cboToRow->currentIndex() + 1, dialog.cboToCol->currentIndex() + 1});
    main_.ResetResult(-1);
    DrawTable();
}

} // namespace velmora
