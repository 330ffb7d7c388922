// The Table Creator tab: its design, its size lists, the grid picTable, the
// place markers, Save, Load and New, and the two dialogs that edit and copy
// cells. The main window owns one, places its controls on the tab and serves
// it through TableCreatorWindow.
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
class TableCreatorWindow;
class TableGrid;

class TableCreator {
public:
    explicit TableCreator(TableCreatorWindow& window);
    ~TableCreator();
    TableCreator(const TableCreator&) = delete;
    TableCreator& operator=(const TableCreator&) = delete;

    // The tab's own controls: the size lists, the grid and the check boxes.
    QWidget* controls() const { return controls_; }

    // The start state: a 6 x 6 table of empty cells and no table file.
    void InitTableCreator();

    // The design as the grid shows it; a change shows at the next DrawTable.
    TableDesign& design() { return Cells; }
    const TableDesign& design() const { return Cells; }

    // The tab's settings outside the cells, as the writer and table files
    // take them; apply sets the check boxes and the table's colours and
    // layout to them, with the reactions a user's choice has.
    TableOptions options() const;
    void apply(const TableOptions& options);

    // The cell last clicked.
    CellPosition current_cell() const { return {intRow, intCol}; }
    // The table file last saved or loaded.
    const QString& table_file_name() const { return strTableFileName; }

    // Redraws the whole grid in the table colours.
    void DrawTable();

    // "Create table": the table's HTML written to the tool's output file,
    // with the outcome in its result line (table_html_output.cpp).
    void WriteTableHtml();

private:
    // The size lists, the place markers and the copy dialog's targets.
    void read_table_size();
    void FitCellsToGrid();
    void ApplyPlaceMarkers();
    bool IsPlaceMarker(int r, int c);
    void FillCopyTargetLists();
    void select_size(int rows, int cols);
    void resize_reaction();

    // Clicks on the grid and the dialogs they open (grid_interaction.cpp).
    void grid_clicked(Qt::MouseButton button, QPoint at);
    void cell_dialog_sequence();
    void copy_dialog_sequence();
    bool outline_cell(int& row, int& col);
    void place_dialog(QWidget* dialog) const;

    // Table files (table_file_buttons.cpp).
    void save_table();
    void load_table();
    void new_table();

    TableCreatorWindow& window_;
    QWidget* controls_ = nullptr;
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
    int intRow = 1;
    int intCol = 1;
};

} // namespace velmora
