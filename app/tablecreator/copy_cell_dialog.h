// frmCopyCell: the modal dialog in which the user chooses which settings of
// the right-clicked cell to copy, and to which cells. The Table Creator fills
// its display controls and default target before showing it and performs the
// copy afterwards from the check boxes, options and target lists.
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class TableCreator;

class CopyCellDialog : public QDialog {
public:
    CopyCellDialog(TableCreator& owner, QWidget* parent);

    // Read by the Table Creator after the dialog hid itself.
    bool blnDoCopy = false;

    QLabel* lblCopy = nullptr;
    QCheckBox* chkFont = nullptr;
    QCheckBox* chkContent = nullptr;
    QCheckBox* chkColors = nullptr;
    QCheckBox* chkAlignment = nullptr;
    QCheckBox* chkWidth = nullptr;
    QCheckBox* chkHeight = nullptr;
    QLabel* lblOfCellAt = nullptr;
    QLineEdit* txbFontFace = nullptr;  // display only
    QLineEdit* txbFontSize = nullptr;  // display only
    QLineEdit* txbFromCellContent = nullptr;  // display only
    QLabel* lblAlign = nullptr;
    QLabel* lblVAlign = nullptr;
    QLabel* lblWidth = nullptr;
    QRadioButton* optToOneCell = nullptr;
    QComboBox* cboToRow = nullptr;  // item i - 1 stands for row i
    QLabel* lblToCol = nullptr;
    QComboBox* cboToCol = nullptr;  // item i - 1 stands for column i
    QRadioButton* optToAllCellsInRow = nullptr;
    QRadioButton* optToAllCellsInColumn = nullptr;
    QRadioButton* optToAllCellsInTable = nullptr;
    QPushButton* cmdDoCopy = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void target_chosen();
    void show_target();
    void do_copy_clicked();

    TableCreator& owner_;
    QButtonGroup* targets_ = nullptr;
    // The moves of the target lists to an owner made since the user's choice,
    // and how many of them are still under way (each move runs show_target
    // again through the lists' own reactions).
    int owner_moves_ = 0;
    int moves_under_way_ = 0;
};

} // namespace velmora
