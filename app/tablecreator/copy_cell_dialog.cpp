/*
 * Lets the user pick which settings of one cell to copy and to where, and hands that choice back
 * without touching the design. The lists must have their items from set_table_size before
 * show_source fills the display and selects a proposed target. Once the dialog is visible, a
 * change in either list outlines the target and may move both lists to the owner of a covered
 * cell, after which the controls are enabled anew. The reactions do nothing while the dialog is
 * hidden, so filling the form outlines nothing. The final check sets blnDoCopy, and answer() reads
 * everything else straight from the controls.
 */
#include "tablecreator/copy_cell_dialog.h"

#include "common/dialog_keys.h"
#include "platform/platform.h"
#include "tablecreator/colour_palette.h"
#include "tablecreator/dialog_controls.h"
#include "tablecreator/number_lists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// In a sound design a chosen cell's owner is visible, so one choice moves the
// target lists at most twice; a damaged design whose owners point at one
// another stops here instead of moving them for ever.
constexpr int max_owner_moves = 2 * grid_limit;

// "row 3 column 4", each number after its own blank.
QString row_and_column(int row, int col) { return "row " + QString::number(row) + " column " + QString::number(col); }

QLineEdit* display_box(const char* name)
{
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    return box;
}

} // namespace

CopyCellDialog::CopyCellDialog(std::function<bool(int& row, int& col)> outline_cell, QWidget* parent)
    : QDialog(parent), outline_cell_(std::move(outline_cell))
{
    setObjectName("frmCopyCell");
    setWindowTitle("Copy cell");

    lblCopy = caption_label("Copy", "lblCopy");
    chkFont = named(new QCheckBox("font"), "chkFont");
    chkContent = named(new QCheckBox("content"), "chkContent");
    chkColors = named(new QCheckBox("colors"), "chkColors");
    chkAlignment = named(new QCheckBox("alignment"), "chkAlignment");
    chkWidth = named(new QCheckBox("width"), "chkWidth");
    chkHeight = named(new QCheckBox("height"), "chkHeight");
    lblOfCellAt = caption_label("of cell at row Y column X:", "lblOfCellAt");
    txbFontFace = display_box("txbFontFace");
    txbFontFace->setToolTip("Font face");
    txbFontSize = display_box("txbFontSize");
    txbFontSize->setToolTip("Font size");
    txbFontSize->setFixedWidth(64);
    txbFromCellContent = display_box("txbFromCellContent");
    lblAlign = caption_label("Align = ", "lblAlign");
    lblVAlign = caption_label("VAlign = ", "lblVAlign");
    lblWidth = caption_label("Width =", "lblWidth");
    optToOneCell = named(new QRadioButton("to cell at row"), "optToOneCell");
    cboToRow = named(new QComboBox, "cboToRow");
    lblToCol = caption_label("column", "lblToCol");
    cboToCol = named(new QComboBox, "cboToCol");
    optToAllCellsInRow = named(new QRadioButton("to all cells in row"), "optToAllCellsInRow");
    optToAllCellsInColumn = named(new QRadioButton("to all cells in column"), "optToAllCellsInColumn");
    optToAllCellsInTable = named(new QRadioButton("to all cells in table"), "optToAllCellsInTable");
    cmdDoCopy = named(new QPushButton("&Do it"), "cmdDoCopy");
    cmdCancel = named(new QPushButton("&Cancel"), "cmdCancel");

    // An exclusive group keeps at most one target option checked, which copy_target relies on when
    // it tests them one after another.
    targets_ = new QButtonGroup(this);
    for (QRadioButton* option : {optToOneCell, optToAllCellsInRow, optToAllCellsInColumn, optToAllCellsInTable})
        targets_->addButton(option);

    // What to copy and the source on the right of "Copy", the targets below.
    auto* form = new QGridLayout;
    form->setColumnStretch(1, 1);
    int row = 0;
    form->addWidget(lblCopy, row, 0);
    form->addLayout(row_layout({chkFont, chkContent, chkColors, chkAlignment, chkWidth, chkHeight}), row, 1);
    ++row;
    form->addWidget(lblOfCellAt, row, 1);
    ++row;
    auto* font_row = new QHBoxLayout;
    font_row->addWidget(txbFontFace, 1);
    font_row->addWidget(txbFontSize);
    form->addLayout(font_row, row, 1);
    ++row;
    form->addWidget(txbFromCellContent, row, 1);
    ++row;
    auto* settings_row = row_layout({lblAlign, lblVAlign, lblWidth});
    settings_row->setSpacing(24);
    form->addLayout(settings_row, row, 1);
    ++row;
    form->setRowMinimumHeight(row++, 8);
    form->addLayout(row_layout({optToOneCell, cboToRow, lblToCol, cboToCol}), row++, 0, 1, 2);
    form->addWidget(optToAllCellsInRow, row++, 0, 1, 2);
    form->addWidget(optToAllCellsInColumn, row++, 0, 1, 2);
    form->addWidget(optToAllCellsInTable, row++, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdDoCopy);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    // Adding the nested layouts to the dialog's own makes their widgets children of the dialog,
    // which then deletes them.
    layout->addLayout(form);
    layout->addLayout(buttons);

    // chkHeight has no such reaction.
    for (QCheckBox* kind : {chkFont, chkContent, chkColors, chkAlignment, chkWidth})
        connect(kind, &QCheckBox::clicked, this, [this] { cmdCancel->setFocus(); });
    // clicked comes only from the user, not from setChecked, so show_source can select an option
    // without running this.
    for (QRadioButton* option : {optToOneCell, optToAllCellsInRow, optToAllCellsInColumn, optToAllCellsInTable})
        connect(option, &QRadioButton::clicked, this, [this] { refresh(); });
    // Also on the moves to a covered cell's owner below, so that the owner is
    // outlined; selections made while the dialog is hidden run nothing.
    for (QComboBox* list : {cboToRow, cboToCol})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { target_chosen(); });
    connect(cmdDoCopy, &QPushButton::clicked, this, [this] { do_copy_clicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Cancel, Escape and closing the dialog by its frame copy nothing.
    connect(this, &QDialog::rejected, this, [this] { blnDoCopy = false; });
}

void CopyCellDialog::set_table_size(int rows, int cols)
{
    fill_numbers(cboToRow, rows);
    fill_numbers(cboToCol, cols);
}

// Keeps only the source position, not the design, so the design is needed just for this call.
// Positions count from 1. The check boxes for what to copy are left as they are, so an earlier
// choice stands when the dialog is shown again.
void CopyCellDialog::show_source(const TableDesign& design, CellPosition source, const ColourChoice& table_colours,
                                 bool content_is_place_marker)
{
    source_ = source;
    const TableCell& cell = design.cell(source.row, source.col);
    lblOfCellAt->setText("of cell at " + row_and_column(source.row, source.col));
    txbFromCellContent->setText(content_is_place_marker ? QString() : QString::fromStdString(cell.Content));
    // Text and background are taken as a pair, both from the cell or both from the table.
    const bool own = cell.has_own_colours();
    show_text_in_colours(*txbFromCellContent, own ? cell.TextColor : table_colours.text,
                         own ? cell.BackgroundColor : table_colours.background);
    lblAlign->setText(QString("Align = ") + horizontal_alignment_name(cell.Align));
    lblVAlign->setText(QString("VAlign = ") + vertical_alignment_name(cell.VAlign));
    QString width = "Width =";
    // A width of 0 or less leaves the bare "Width =". A Width of 50 reads "Width = 50%" when
    // WidthInPixels is 0, otherwise "Width = 50 pixels".
    if (cell.Width > 0) width += " " + QString::number(cell.Width) + (cell.WidthInPixels != 0 ? " pixels" : "%");
    lblWidth->setText(width);

    // The proposed target: the next cell to the right, else the first cell
    // of the next row, when that cell is not covered.
    const int row = source.row;
    const int col = source.col;
    // Both selections are cleared first: when no target is proposed they stay at -1, and refresh
    // then keeps "Do it" disabled.
    cboToRow->setCurrentIndex(-1);
    cboToCol->setCurrentIndex(-1);
    // List index i stands for number i + 1, so a source at row 2, column 3 of 5 columns proposes
    // indexes 1 and 3, which is row 2, column 4. The column test comes first so that no cell
    // beyond the last column is read.
    if (col < design.intNumCols && design.cell(row, col + 1).RowSpan > 0) {
        cboToRow->setCurrentIndex(row - 1);
        cboToCol->setCurrentIndex(col);
    } else if (col == design.intNumCols && row < design.intNumRows && design.cell(row + 1, col).RowSpan > 0) {
        cboToRow->setCurrentIndex(row);
        cboToCol->setCurrentIndex(col - 1);
    }
    optToOneCell->setChecked(true);
    txbFontFace->setText(QString::fromStdString(cell.FontFace));
    txbFontSize->setText(QString::fromStdString(cell.FontSize));
    blnDoCopy = false;
}

// The settings are passed by position, so their order here must match that of CopiedSettings.
CopyAnswer CopyCellDialog::answer() const
{
    const CopiedSettings settings{chkFont->isChecked(),      chkContent->isChecked(), chkColors->isChecked(),
                                  chkAlignment->isChecked(), chkWidth->isChecked(),   chkHeight->isChecked()};
    return {blnDoCopy, settings, copy_target(), target_cell()};
}

CopyTarget CopyCellDialog::copy_target() const
{
    if (optToAllCellsInRow->isChecked()) return CopyTarget::row;
    if (optToAllCellsInColumn->isChecked()) return CopyTarget::column;
    if (optToAllCellsInTable->isChecked()) return CopyTarget::table;
    return CopyTarget::one_cell;
}

// A list without a selection has index -1 and gives 0, which is no valid row or column; the result
// therefore counts only for a one-cell target.
CellPosition CopyCellDialog::target_cell() const
{
    return {cboToRow->currentIndex() + 1, cboToCol->currentIndex() + 1};
}

void CopyCellDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    optToAllCellsInRow->setText(QStringLiteral("to all cells in row %1").arg(source_.row));
    optToAllCellsInColumn->setText(QStringLiteral("to all cells in column %1").arg(source_.col));
    // The dialog already counts as visible inside its show event, so this call takes effect where
    // earlier ones returned at once.
    refresh();
}

void CopyCellDialog::keyPressEvent(QKeyEvent* event)
{
    // A key that stop_enter_key reports as handled never reaches QDialog, whose own handling of
    // Enter would click the default button.
    if (!stop_enter_key(event)) QDialog::keyPressEvent(event);
}

void CopyCellDialog::refresh()
{
    if (!isVisible()) return;
    if (!optToOneCell->isChecked()) {
        cmdDoCopy->setEnabled(true);
        cboToRow->setEnabled(false);
        cboToCol->setEnabled(false);
    } else {
        cboToRow->setEnabled(true);
        cboToCol->setEnabled(true);
        // A single target needs both a row and a column; the other targets need neither list.
        cmdDoCopy->setEnabled(cboToRow->currentIndex() >= 0 && cboToCol->currentIndex() >= 0);
    }
    cmdCancel->setFocus();
}

void CopyCellDialog::target_chosen()
{
    if (!isVisible()) return;
    // Runs before refresh because it may move the lists, and the buttons must follow the final
    // selection.
    show_target();
    refresh();
}

// Moving a list runs this method again before setCurrentIndex returns. Suppose row 2, column 3 is
// chosen and its owner at row 1, column 2 covers both rows and both columns. Setting the row gives
// row 1, column 3, also covered, so a nested call sets the column to 2 and outlines the owner. The
// outer column move then changes nothing. That makes two counted moves.
void CopyCellDialog::show_target()
{
    if (cboToRow->currentIndex() < 0 || cboToCol->currentIndex() < 0) return;
    const int chosen_row = cboToRow->currentIndex() + 1;
    const int chosen_col = cboToCol->currentIndex() + 1;
    int to_row = chosen_row;
    int to_col = chosen_col;
    // The call overwrites to_row and to_col with the owner when it returns false, hence the
    // separate copies of the chosen cell.
    if (outline_cell_(to_row, to_col)) return;
    // A covered cell: the lists move to its owner, and their own reactions
    // outline it. An owner the lists cannot show, or one that is the chosen
    // cell itself, leaves them where they are.
    const bool in_lists = to_row >= 1 && to_row <= cboToRow->count() && to_col >= 1 && to_col <= cboToCol->count();
    const bool elsewhere = to_row != chosen_row || to_col != chosen_col;
    if (!in_lists || !elsewhere || owner_moves_ >= max_owner_moves) return;
    ++owner_moves_;
    ++moves_under_way_;
    cboToRow->setCurrentIndex(to_row - 1);
    cboToCol->setCurrentIndex(to_col - 1);
    // Only the outermost call resets the count. While nested calls unwind, a count that has
    // reached the limit still stands, so their remaining list changes start no further moves.
    if (--moves_under_way_ == 0) owner_moves_ = 0;
}

void CopyCellDialog::do_copy_clicked()
{
    blnDoCopy = false;
    const auto refuse = [this](const QString& text) {
        platform().message(this, text, "Error", MessageIcon::none, MessageButtons::ok);
    };
    // "height" alone is not enough.
    const bool something_chosen = chkFont->isChecked() || chkContent->isChecked() || chkColors->isChecked() ||
                                  chkAlignment->isChecked() || chkWidth->isChecked();
    if (!something_chosen) {
        refuse("At least one of font, content, colors,\r\nalignment and width must be checked.");
        return;
    }
    // Only a single target is compared with the source; a row, column or table target may include
    // it.
    if (optToOneCell->isChecked() && target_cell() == source_) {
        refuse("Cell is being copied to itself.");
        return;
    }
    // Set before accept() so that the flag is in place when the dialog finishes. Accepting does
    // not emit rejected, so nothing clears it until the next show_source, click on "Do it" or
    // rejection.
    blnDoCopy = true;
    accept();
}

} // namespace velmora
