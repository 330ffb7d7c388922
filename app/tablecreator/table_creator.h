// The Table Creator tab: its design, its size lists, the grid picTable, the
// place markers and the two dialogs that edit and copy cells. The main window
// owns one and places its controls on the tab.
#pragma once

#include "table/table_design.h"
#include "table/table_options.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QPoint;
class QPushButton;
class QWidget;

namespace velmora {

class CellInfoDialog;
class CopyCellDialog;
class MainWindow;
class SpecifyColorsDialog;
class TableGrid;

class TableCreator {
public:
    explicit TableCreator(MainWindow& main);
    ~TableCreator();
    TableCreator(const TableCreator&) = delete;
    TableCreator& operator=(const TableCreator&) = delete;

    // The tab's own controls: the size lists, the grid and the check boxes.
    QWidget* controls() const { return controls_; }

    TableDesign Cells;
    QComboBox* cboNumberOfRows = nullptr;
    QComboBox* cboNumberOfColumns = nullptr;
    QCheckBox* chkAddHTMLWrapper4 = nullptr;
    QCheckBox* chkCenterTable4 = nullptr;
    QCheckBox* chkAddPlaceMarkers = nullptr;
    std::array<QPushButton*, 3> cmdSaveLoad{};  // Save, Load, New
    TableGrid* picTable = nullptr;
    CellInfoDialog* frmCellInfo = nullptr;
    CopyCellDialog* frmCopyCell = nullptr;
    QString strTableFileName;

    // The current cell and the values the dialogs exchange with the tab.
    int intRow = 1;
    int intCol = 1;
    int intCellConflictRow = 0;
    int intCellConflictCol = 0;
    int intToRow = 0;
    int intToCol = 0;
    int lngThisCellTextColor = kNoCellColour;
    int lngThisCellBackgroundColor = kNoCellColour;
    int lngTableTextColor = 0;
    int lngTableBackgroundColor = 0xFFFFFF;

    // Table model (table_creator.cpp).
    void InitTableCreator();
    void ReadTableSize();
    void FitCellsToGrid();
    void ApplyPlaceMarkers();
    bool IsPlaceMarker(int r, int c);
    void FillCopyTargetLists();

    // Grid drawing: redraws the whole grid; outlines one cell, moving to its
    // owner (and returning false) when it is covered.
    void DrawTable();
    bool HighlightCell(int& row, int& col);

    // Grid interaction (grid_interaction.cpp).
    bool CellSizeOK();
    void GridClicked(Qt::MouseButton button, QPoint at);

    // The table's HTML written to the tool's output file, with the outcome in
    // its result label (table_html_output.cpp).
    void WriteTableHtml();

    // Table files (table_file_buttons.cpp).
    void SaveTable();
    void LoadTable();
    void NewTable();

    // What the cell dialog needs of the main window.
    bool UsesSpecifiedTableColors() const;
    SpecifyColorsDialog& ColourChooser();

private:
    // The tab's settings outside the cells, as the writer and table files
    // take them.
    TableOptions options() const;
    void resize_reaction();
    void cell_dialog_sequence();
    void copy_dialog_sequence();
    void place_dialog(QWidget* dialog) const;

    MainWindow& main_;
    QWidget* controls_ = nullptr;
};

} // namespace velmora
