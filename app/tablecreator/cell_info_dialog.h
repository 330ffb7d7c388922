// frmCellInfo: the modal dialog that edits one cell of the designed table.
// show_cell fills its form from the cell and exec() shows it; after an
// Accept, answer() holds the spans chosen, which only the design may apply,
// and read_into copies the rest of the form into the cell. The dialog never
// writes the design.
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

class SpecifyColorsDialog;

// The spans chosen, to be used only when blnAccepted.
struct CellAnswer {
    bool blnAccepted = false;
    int intRowSpan = 1;
    int intColSpan = 1;
};

class CellInfoDialog : public QDialog {
public:
    // colour_chooser gives the colour dialog for the cell's own colours.
    CellInfoDialog(std::function<SpecifyColorsDialog&()> colour_chooser, QWidget* parent);

    // Fills the form from the cell at of the design. The table's colours
    // show where the cell has none of its own; a place marker shows as an
    // empty content. The design must stay alive while the dialog is shown.
    void show_cell(const TableDesign& design, CellPosition at, const ColourChoice& table_colours,
                   bool content_is_place_marker);

    CellAnswer answer() const;
    // Copies the accepted form into the cell: content (trimmed), colours,
    // alignments, width, height and font. The spans are left to the design.
    void read_into(TableCell& cell) const;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void use_cell_colours_clicked();
    void specify_cell_colours_clicked();
    void reset_cell_clicked();
    void accept_clicked();
    bool CellSizeOK();
    // What the colour descriptions read when the cell shows inherited colours.
    QString inherited_colour_description() const;
    void show_colour_descriptions(int text_colour, int background_colour);
    void show_content_in_table_colours();
    void accept_takes_focus_while_visible();

    std::function<SpecifyColorsDialog&()> colour_chooser_;
    bool blnAccepted = false;
    int intRowSpan = 1;
    int intColSpan = 1;
    // The cell shown, and the table around it.
    const TableDesign* design_ = nullptr;
    CellPosition cell_;
    ColourChoice table_colours_;
    // The cell's own colours as the form holds them (no_cell_colour: none).
    int lngThisCellTextColor = no_cell_colour;
    int lngThisCellBackgroundColor = no_cell_colour;
    // The cell whose span is in the way of the spans proposed.
    int intCellConflictRow = 0;
    int intCellConflictCol = 0;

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
    QComboBox* cboAlign = nullptr;
    QLabel* lblVAlign = nullptr;
    QComboBox* cboVAlign = nullptr;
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
    QButtonGroup* width_unit_ = nullptr;
    QButtonGroup* height_unit_ = nullptr;
};

} // namespace velmora
