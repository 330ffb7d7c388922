// frmCopyCell: the modal dialog in which the user chooses which settings of
// the right-clicked cell to copy, and to which cells. show_source fills its
// display from the source cell and proposes a target, and exec() shows it;
// after "Do it" answer() tells what to copy and where, and the design performs
// the copy.
#pragma once

#include "colours/colour_sets.h"
#include "table/table_design.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

// What to copy and where, to be used only when blnDoCopy.
struct CopyAnswer {
    bool blnDoCopy = false;
    CopiedSettings settings;
    CopyTarget target = CopyTarget::one_cell;
    // The target of CopyTarget::one_cell.
    CellPosition target_cell;
};

class CopyCellDialog : public QDialog {
public:
    // outline_cell redraws the grid and outlines the cell (row, col), or its
    // owner when it is covered; then row and col name the owner and the
    // result is false.
    CopyCellDialog(std::function<bool(int& row, int& col)> outline_cell, QWidget* parent);

    // The target lists offer rows 1 to rows and columns 1 to cols.
    void set_table_size(int rows, int cols);

    // Fills the display from the source cell of the design and proposes the
    // next cell as the target. The table's colours show where the source has
    // none of its own; a place marker shows as an empty content.
    void show_source(const TableDesign& design, CellPosition source, const ColourChoice& table_colours,
                     bool content_is_place_marker);

    CopyAnswer answer() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void target_chosen();
    void show_target();
    void do_copy_clicked();
    CopyTarget copy_target() const;
    CellPosition target_cell() const;

    std::function<bool(int& row, int& col)> outline_cell_;
    CellPosition source_;
    bool blnDoCopy = false;
    // The moves of the target lists to an owner made since the user's choice,
    // and how many of them are still under way (each move runs show_target
    // again through the lists' own reactions).
    int owner_moves_ = 0;
    int moves_under_way_ = 0;

    QLabel* lblCopy = nullptr;
    QCheckBox* chkFont = nullptr;
    QCheckBox* chkContent = nullptr;
    QCheckBox* chkColors = nullptr;
    QCheckBox* chkAlignment = nullptr;
    QCheckBox* chkWidth = nullptr;
    QCheckBox* chkHeight = nullptr;
    QLabel* lblOfCellAt = nullptr;
    QLineEdit* txbFontFace = nullptr;        // display only
    QLineEdit* txbFontSize = nullptr;        // display only
    QLineEdit* txbFromCellContent = nullptr; // display only
    QLabel* lblAlign = nullptr;
    QLabel* lblVAlign = nullptr;
    QLabel* lblWidth = nullptr;
    QRadioButton* optToOneCell = nullptr;
    QComboBox* cboToRow = nullptr; // item i - 1 stands for row i
    QLabel* lblToCol = nullptr;
    QComboBox* cboToCol = nullptr; // item i - 1 stands for column i
    QRadioButton* optToAllCellsInRow = nullptr;
    QRadioButton* optToAllCellsInColumn = nullptr;
    QRadioButton* optToAllCellsInTable = nullptr;
    QPushButton* cmdDoCopy = nullptr;
    QPushButton* cmdCancel = nullptr;
    QButtonGroup* targets_ = nullptr;
};

} // namespace velmora
