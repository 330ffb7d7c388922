// frmCellInfo: the modal dialog that edits one cell of the designed table.
// The Table Creator fills its controls from the clicked cell, shows it, and
// after an Accept copies the controls and the chosen spans into the cell; the
// dialog itself never writes the cell.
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

class CellInfoDialog : public QDialog {
public:
    CellInfoDialog(TableCreator& owner, QWidget* parent);

    // Read by the Table Creator after the dialog hid itself.
    bool blnAccepted = false;
    int intRowSpan = 1;
    int intColSpan = 1;

    QLabel* lblCellAt = nullptr;
    QLabel* lblCellContent = nullptr;
    QLineEdit* txbCellContent = nullptr;
    QLabel* lblCellContentMay = nullptr;
    QLabel* lblRowSpan = nullptr;
    QComboBox* cboRowSpan = nullptr;
    QLabel* lblColSpan = nullptr;
    QComboBox* cboColSpan = nullptr;
    QLabel* lblFont = nullptr;
    QLabel* lblFace = nullptr;
    QLineEdit* txbFontFace = nullptr;
    QLabel* lblSize = nullptr;
    QLineEdit* txbFontSize = nullptr;
    QLabel* lblAlign = nullptr;
    QComboBox* cboAlign = nullptr;  // filled once by the Table Creator
    QLabel* lblVAlign = nullptr;
    QComboBox* cboVAlign = nullptr;  // filled once by the Table Creator
    QLabel* lblWidth = nullptr;
    QLineEdit* txbWidth = nullptr;
    QRadioButton* optPercent = nullptr;
    QRadioButton* optPixels = nullptr;
    QLabel* lblHeight = nullptr;
    QLineEdit* txbHeight = nullptr;
    QRadioButton* optPerCentHeight = nullptr;
    QRadioButton* optPixelHeight = nullptr;
    QLabel* lblEmptyBox = nullptr;
    QCheckBox* chkUseSpecifiedCellColors = nullptr;
    QPushButton* cmdSpecifyCellColors = nullptr;
    QLabel* lblCellTextColor = nullptr;
    QLabel* lblCellTextHex = nullptr;
    QLabel* lblCellBackgroundColor = nullptr;
    QLabel* lblCellBackgroundHex = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdResetCell = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void use_cell_colours_clicked();
    void specify_cell_colours_clicked();
    void reset_cell_clicked();
    void accept_clicked();
    // What the colour descriptions read when the cell shows inherited colours.
    QString inherited_colour_description() const;
    void show_colour_descriptions(int text_colour, int background_colour);
    void show_content_in_table_colours();
    void cancel_takes_focus_while_visible();

    TableCreator& owner_;
    QButtonGroup* width_unit_ = nullptr;
    QButtonGroup* height_unit_ = nullptr;
};

// Whether a font size typed into the cell dialog is admissible: empty, a size
// from 1 to 6, or a "+" or "-" followed by an optional number from 0 to 6.
bool IsAdmissibleFontSize(const QString& size);

} // namespace velmora
