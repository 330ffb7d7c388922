// The Table Creator tab: its controls, its start state, its options, the
// size lists and their reaction, the place markers and the copy dialog's
// target lists.
#include "tablecreator/table_creator.h"

#include "common/control_names.h"
#include "tablecreator/cell_info_dialog.h"
#include "tablecreator/copy_cell_dialog.h"
#include "tablecreator/dialog_controls.h"
#include "tablecreator/number_lists.h"
#include "tablecreator/table_creator_window.h"
#include "tablecreator/table_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// A null tip gives a box without a tool tip; others pass through plain_tool_tip so that tags in
// them stay visible.
QCheckBox* check_box(const char* caption, const char* name, const char* tip = nullptr)
{
    auto* box = named(new QCheckBox(caption), name);
    if (tip != nullptr) box->setToolTip(plain_tool_tip(tip));
    return box;
}

// The size a list shows, 1 to 20.
int size_of(const QComboBox* list) { return std::clamp(list->currentText().toInt(), 1, grid_limit); }

} // namespace

TableCreator::TableCreator(TableCreatorWindow& window) : window_(window)
{
    controls_ = new QWidget;
    cboNumberOfRows = named(new QComboBox, "cboNumberOfRows");
    cboNumberOfColumns = named(new QComboBox, "cboNumberOfColumns");
    chkAddPlaceMarkers = check_box("Place mar&kers", "chkAddPlaceMarkers");
    chkAddHTMLWrapper4 = check_box("Add &HTML wrapper", "chkAddHTMLWrapper4", "Add <HTML>...</HTML>");
    chkCenterTable4 = check_box("Center ta&ble", "chkCenterTable4", "Add <CENTER>...</CENTER>.");
    picTable = new TableGrid(Cells);

    auto* size = new QHBoxLayout;
    const auto caption = [](const char* text, const char* name, QWidget* buddy) {
        auto* label = named(new QLabel(text), name);
        // The buddy makes the letter marked in the caption a shortcut that moves the focus to the
        // list.
        label->setBuddy(buddy);
        return label;
    };
    size->addWidget(caption("Row&s:", "lblNumberOfRows", cboNumberOfRows));
    size->addWidget(cboNumberOfRows);
    size->addSpacing(12);
    size->addWidget(caption("Colu&mns:", "lblNumberOfColumns", cboNumberOfColumns));
    size->addWidget(cboNumberOfColumns);
    size->addSpacing(12);
    size->addWidget(chkAddPlaceMarkers);
    size->addStretch(1);
    size->addWidget(chkAddHTMLWrapper4);
    size->addWidget(chkCenterTable4);
    size->addSpacing(12);
    const char* const captions[] = {"Sa&ve", "Loa&d", "&New"};
    const char* const tips[] = {"Save this table specification to a file.",
                                "Load a previously saved table specification.", nullptr};
    // The three buttons share one name and differ by k. The connections at the end of the
    // constructor rely on this order: 0 saves, 1 loads, 2 starts anew.
    for (std::size_t k = 0; k < cmdSaveLoad.size(); ++k) {
        cmdSaveLoad[k] = named(new QPushButton(captions[k]), "cmdSaveLoad", static_cast<int>(k));
        if (tips[k] != nullptr) cmdSaveLoad[k]->setToolTip(tips[k]);
        size->addWidget(cmdSaveLoad[k]);
    }
    make_file_buttons(size);
    // The row's widgets have had no parent so far; adding the row to the layout of controls_ makes
    // them its children.
    auto* layout = new QVBoxLayout(controls_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(size);
    layout->addWidget(picTable, 1);

    QWidget* parent = window_.window_widget();
    frmCellInfo = new CellInfoDialog([this]() -> SpecifyColorsDialog& { return window_.colour_chooser(); }, parent);
    frmCopyCell = new CopyCellDialog([this](int& row, int& col) { return outline_cell(row, col); }, parent);

    // The history has to exist before the signals below are connected, since their handlers go
    // through as_step.
    make_history();
    // The design keeps the size it last took until the reaction fits it to
    // the lists' new one, so the step starts from the old size.
    for (QComboBox* list : {cboNumberOfRows, cboNumberOfColumns}) {
        QObject::connect(list, &QComboBox::currentIndexChanged, controls_,
                         [this] { as_step("Change size", [this] { resize_reaction(); }); });
    }
    // Each check box is a step; the box shows the new choice already, so
    // the step starts from the other.
    const auto option_step = [this](QCheckBox* box, bool TableOptions::*option, const char* name,
                                    const std::function<void()>& reaction) {
        // The reaction is captured by copy because the connection outlives this call. Ticking
        // "Center table" arrives with on true, so before gets center_table false and keeps the
        // rest of the present state.
        QObject::connect(box, &QCheckBox::toggled, controls_, [this, option, name, reaction](bool on) {
            DesignState before = state();
            before.table.options.*option = !on;
            as_step(name, reaction, before);
        });
    };
    const auto clear_result = [this] { window_.clear_result(); };
    option_step(chkAddPlaceMarkers, &TableOptions::place_markers, "Place markers", [this] { ApplyPlaceMarkers(); });
    option_step(chkAddHTMLWrapper4, &TableOptions::add_html_wrapper, "HTML wrapper", clear_result);
    option_step(chkCenterTable4, &TableOptions::center_table, "Center table", clear_result);
    // The button is passed along because grid_clicked opens the cell dialog for the left one and
    // the copy dialog for others.
    picTable->released = [this](Qt::MouseButton button, QPoint at) { grid_clicked(button, at); };
    picTable->key_pressed = [this](GridKey key) { grid_key(key); };
    QObject::connect(cmdSaveLoad[0], &QPushButton::clicked, controls_, [this] { save_table(false); });
    QObject::connect(cmdSaveLoad[1], &QPushButton::clicked, controls_, [this] { load_table(); });
    QObject::connect(cmdSaveLoad[2], &QPushButton::clicked, controls_, [this] { new_table(); });
}

TableCreator::~TableCreator() = default;

void TableCreator::InitTableCreator()
{
    {
        // The start size is taken without the reactions of a user's choice.
        const QSignalBlocker quiet_rows(cboNumberOfRows);
        const QSignalBlocker quiet_columns(cboNumberOfColumns);
        fill_numbers(cboNumberOfRows, grid_limit);
        fill_numbers(cboNumberOfColumns, grid_limit);
        // Index 5 is the item "6". fill_numbers left both lists without a selection, so one must
        // be set here.
        cboNumberOfRows->setCurrentIndex(5);
        cboNumberOfColumns->setCurrentIndex(5);
    }
    Cells.reset_all();
    // With the lists' signals blocked no resize_reaction has run, so the targets are filled by
    // hand; this also stores the 6 x 6 size in Cells.
    FillCopyTargetLists();
    strTableFileName.clear();
    history_->clear();
    // Comes last, so that the emptied design at its start size is what counts as saved.
    mark_saved();
}

// Collected from the check boxes and the window at each call, with no copy kept here that could
// fall behind. The two colours are carried along even when their use is off.
TableOptions TableCreator::options() const
{
    const ColourChoice colours = window_.table_colours();
    TableOptions options;
    options.add_html_wrapper = chkAddHTMLWrapper4->isChecked();
    options.center_table = chkCenterTable4->isChecked();
    options.place_markers = chkAddPlaceMarkers->isChecked();
    options.use_table_colours = colours.use;
    options.text_colour = colours.text;
    options.background_colour = colours.background;
    options.layout = window_.table_layout();
    return options;
}

// setChecked emits toggled only when a box really changes, so a matching option runs no reaction.
// With signals on, each differing box goes through as_step and makes its own step unless apply
// runs inside another.
void TableCreator::apply(const TableOptions& options)
{
    chkAddHTMLWrapper4->setChecked(options.add_html_wrapper);
    chkCenterTable4->setChecked(options.center_table);
    chkAddPlaceMarkers->setChecked(options.place_markers);
    window_.set_table_colours({options.use_table_colours, options.text_colour, options.background_colour});
    window_.set_table_layout(options.layout);
}

// Sets only the size and does not touch the cells. A list without text converts to 0, which
// size_of raises to 1.
void TableCreator::read_table_size()
{
    Cells.intNumRows = size_of(cboNumberOfRows);
    Cells.intNumCols = size_of(cboNumberOfColumns);
}

// Item k sits at index k - 1. Unless signals are blocked, each list that changes reacts by itself:
// going from 6 x 6 to 3 x 4 passes through 3 x 6.
void TableCreator::select_size(int rows, int cols)
{
    cboNumberOfRows->setCurrentIndex(rows - 1);
    cboNumberOfColumns->setCurrentIndex(cols - 1);
}

void TableCreator::FitCellsToGrid()
{
    if (!window_.startup_completed()) return;
    Cells.FitCellsToGrid(size_of(cboNumberOfRows), size_of(cboNumberOfColumns));
}

void TableCreator::ApplyPlaceMarkers()
{
    if (!window_.startup_completed()) return;
    // The size is read first so that the markers are applied to the table as the lists show it.
    read_table_size();
    Cells.ApplyPlaceMarkers(chkAddPlaceMarkers->isChecked());
    DrawTable();
    window_.clear_result();
}

// Not const, because it first brings the size in Cells up to date with the lists.
bool TableCreator::IsPlaceMarker(int r, int c)
{
    read_table_size();
    return Cells.IsPlaceMarker(r, c);
}

void TableCreator::FillCopyTargetLists()
{
    // Without a selection size_of would give 1, and both the design and the target lists would
    // shrink to a single row or column.
    if (cboNumberOfRows->currentText().isEmpty() || cboNumberOfColumns->currentText().isEmpty()) return;
    read_table_size();
    frmCopyCell->set_table_size(Cells.intNumRows, Cells.intNumCols);
}

void TableCreator::resize_reaction()
{
    // Must run before ApplyPlaceMarkers, which stores the lists' size in Cells; after that the old
    // size is lost. Before startup is completed both return at once, and only the target lists are
    // filled.
    FitCellsToGrid();
    ApplyPlaceMarkers();
    FillCopyTargetLists();
    if (window_.window_visible()) window_.focus_tab_strip();
}

void TableCreator::DrawTable()
{
    // Until startup is completed nothing is drawn, and the size in Cells is not updated from here
    // either.
    if (!window_.startup_completed()) return;
    read_table_size();
    const ColourChoice colours = window_.table_colours();
    picTable->DrawTable(colours.text, colours.background);
}

} // namespace velmora
