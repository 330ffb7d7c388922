// The Table Creator tab: its design, its size lists, the grid picTable, the
// place markers, Save, Save as, Load and New, the two dialogs that edit and
// copy cells, and the undo history of the design. The main window owns one,
// places its controls on the tab and serves it through TableCreatorWindow.
#pragma once

#include "colours/colour_sets.h"
#include "table/table_design.h"
#include "table/table_file.h"
#include "table/table_options.h"
#include "tablecreator/design_step.h"

#include <QString>

#include <array>
#include <functional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QPoint;
class QPushButton;
class QUndoStack;
class QWidget;

namespace velmora {

class CellInfoDialog;
class CopyCellDialog;
class TableCreatorWindow;
class TableGrid;
enum class GridKey;

class TableCreator {
public:
    explicit TableCreator(TableCreatorWindow& window);
    ~TableCreator();
    TableCreator(const TableCreator&) = delete;
    TableCreator& operator=(const TableCreator&) = delete;

    // The tab's own controls: the size lists, the grid and the check boxes.
    QWidget* controls() const { return controls_; }

    // The start state: a 6 x 6 table of empty cells, no table file and no
    // history.
    void InitTableCreator();

    // The design as the grid shows it; a change shows at the next DrawTable.
    TableDesign& design() { return Cells; }
    const TableDesign& design() const { return Cells; }

    // The tab's settings outside the cells, as the writer and table files
    // take them; apply sets the check boxes and the table's colours and
    // layout to them, with the reactions a user's choice has.
    TableOptions options() const;
    void apply(const TableOptions& options);

    // The cell whose dialog was opened last, by a click or a key.
    CellPosition current_cell() const { return {intRow, intCol}; }
    // The table file the design was last saved to or loaded from; empty for
    // a new design.
    const QString& table_file_name() const { return strTableFileName; }

    // Redraws the whole grid in the table colours.
    void DrawTable();

    // "Create table": the table's HTML written to the tool's output file,
    // with the outcome in its result line (table_html_output.cpp).
    void WriteTableHtml();

    // Whether the design (its cells, size, check boxes, colours and layout)
    // has changed since it was last saved, loaded or cleared; undoing or
    // redoing a step counts as a change (design_history.cpp).
    bool design_changed() const;
    // Before the design is given up (New, Load, Quit, closing the window):
    // true at once when it has not changed; otherwise the user is asked
    // whether to save it. Yes saves it and gives true only when it was
    // saved, No gives true, Cancel false.
    bool may_discard_design();

    // Shows the design of a table file, as Load does after its dialog; a file
    // that cannot be read is reported, naming it and why, and leaves the
    // design as it was.
    void load_file(const QString& path);

    // The table's colours, or its layout (which was before), were changed in
    // their controls: one step of the history, unless nothing changed.
    void table_colours_changed();
    void table_layout_changed(const TableLayout& before);

private:
    // The size lists, the place markers and the copy dialog's targets.
    void read_table_size();
    void FitCellsToGrid();
    void ApplyPlaceMarkers();
    bool IsPlaceMarker(int r, int c);
    void FillCopyTargetLists();
    void select_size(int rows, int cols);
    void resize_reaction();

    // Clicks and keys on the grid and the dialogs they open
    // (grid_interaction.cpp).
    void grid_clicked(Qt::MouseButton button, QPoint at);
    void grid_key(GridKey key);
    // Makes the cell the dialogs' current cell, outlines it and opens its
    // cell dialog, or its copy dialog.
    void open_cell(CellPosition at, bool cell_dialog);
    void cell_dialog_sequence();
    void copy_dialog_sequence();
    void clear_current_cell();
    bool outline_cell(int& row, int& col);
    void place_dialog(QWidget* dialog) const;

    // Table files (table_file_buttons.cpp): the buttons and their keys.
    // save_design saves to the design's file, or asks for a name when it
    // has none or choose_name is set; true when the design was saved.
    void make_file_buttons(QBoxLayout* row);
    bool save_design(bool choose_name);
    void save_table(bool choose_name);
    void load_table();
    void new_table();

    // The undo history (design_history.cpp). The tab's whole state, with the
    // design at the size it last took.
    DesignState state() const;
    // Puts a state on the tab without the reactions of a user's choice.
    void show_state(const DesignState& shown);
    void make_history();
    // Runs change as one step of the history, unless it altered nothing; a
    // change made inside another is part of that one. The step starts from
    // the tab's state, or from before when a control shows its new choice
    // already.
    void as_step(const QString& name, const std::function<void()>& change);
    void as_step(const QString& name, const std::function<void()>& change, const DesignState& before);
    // The design as it is now counts as saved.
    void mark_saved();
    // The design's file and whether it changed, on the tab.
    void show_design_name();

    TableCreatorWindow& window_;
    QWidget* controls_ = nullptr;
    TableDesign Cells;
    QComboBox* cboNumberOfRows = nullptr;
    QComboBox* cboNumberOfColumns = nullptr;
    QCheckBox* chkAddHTMLWrapper4 = nullptr;
    QCheckBox* chkCenterTable4 = nullptr;
    QCheckBox* chkAddPlaceMarkers = nullptr;
    std::array<QPushButton*, 3> cmdSaveLoad{}; // Save, Load, New
    QPushButton* cmdSaveAs = nullptr;
    TableGrid* picTable = nullptr;
    CellInfoDialog* frmCellInfo = nullptr;
    CopyCellDialog* frmCopyCell = nullptr;
    QString strTableFileName;
    int intRow = 1;
    int intCol = 1;

    QUndoStack* history_ = nullptr;
    bool step_under_way_ = false;
    // A step was made, undone or redone since the design was last saved.
    bool stepped_since_saved_ = false;
    // The table's colours as the last step or shown state left them, where a
    // change in their controls starts from.
    ColourChoice colours_seen_;
    // The design as it was last saved, loaded or cleared.
    TableOptions saved_options_;
    TableDesign saved_design_;
};

} // namespace velmora
