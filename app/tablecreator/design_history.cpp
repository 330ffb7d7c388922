// The design's undo history and whether it has changed since it was saved:
// every change of the design (its table colours and layout too) is one
// step, Ctrl+Z undoes it and Ctrl+Shift+Z or Ctrl+Y redoes it while the
// Table Creator's tab is shown.
#include "tablecreator/table_creator.h"

#include "platform/platform.h"
#include "tablecreator/design_step.h"
#include "tablecreator/table_creator_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QWidget>

#include <memory>

namespace velmora {

namespace {

// Steps kept; the oldest go first.
constexpr int history_limit = 200;

} // namespace

void TableCreator::make_history()
{
    history_ = new QUndoStack(controls_);
    history_->setUndoLimit(history_limit);
    // The actions live on the tab's controls, so their keys work only while
    // the tab is shown; a text box with the focus keeps the keys for itself.
    QAction* undo = history_->createUndoAction(controls_);
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = history_->createRedoAction(controls_);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    controls_->addActions({undo, redo});
}

DesignState TableCreator::state() const
{
    return {{options(), Cells, window_.output_file().toStdString()}, strTableFileName};
}

void TableCreator::show_state(const DesignState& shown)
{
    // What showing the state changes makes no step of its own.
    const QScopedValueRollback quiet_history(step_under_way_, true);
    const TableFile& state = shown.table;
    {
        const QSignalBlocker quiet_wrapper(chkAddHTMLWrapper4);
        const QSignalBlocker quiet_center(chkCenterTable4);
        const QSignalBlocker quiet_markers(chkAddPlaceMarkers);
        const QSignalBlocker quiet_rows(cboNumberOfRows);
        const QSignalBlocker quiet_columns(cboNumberOfColumns);
        apply(state.options);
        select_size(state.design.intNumRows, state.design.intNumCols);
    }
    const QString output = QString::fromStdString(state.output_file);
    if (window_.output_file() != output) window_.set_output_file(output);
    Cells = state.design;
    strTableFileName = shown.file_name;
    colours_seen_ = window_.table_colours();
    FillCopyTargetLists();
    window_.clear_result();
    DrawTable();
}

void TableCreator::as_step(const QString& name, const std::function<void()>& change) { as_step(name, change, state()); }

void TableCreator::as_step(const QString& name, const std::function<void()>& change, const DesignState& before)
{
    if (step_under_way_) {
        change();
        return;
    }
    {
        step_under_way_ = true;
        const auto step_over = qScopeGuard([this] { step_under_way_ = false; });
        change();
    }
    colours_seen_ = window_.table_colours();
    auto step = std::make_unique<DesignStep>(
        name, before, state(), [this] { return state(); },
        [this](const DesignState& shown) {
            show_state(shown);
            stepped_since_saved_ = true;
            show_design_name();
        });
    if (!step->changes_anything()) return;
    history_->push(step.release());
    stepped_since_saved_ = true;
    show_design_name();
}

void TableCreator::table_colours_changed()
{
    if (step_under_way_ || !window_.startup_completed()) return;
    // The controls show the new colours already: the step starts from those
    // seen last.
    DesignState before = state();
    before.table.options.use_table_colours = colours_seen_.use;
    before.table.options.text_colour = colours_seen_.text;
    before.table.options.background_colour = colours_seen_.background;
    as_step(
        "Table colors", [] {}, before);
}

void TableCreator::table_layout_changed(const TableLayout& before_layout)
{
    if (step_under_way_ || !window_.startup_completed()) return;
    DesignState before = state();
    before.table.options.layout = before_layout;
    as_step(
        "Table width etc.", [] {}, before);
}

void TableCreator::mark_saved()
{
    saved_options_ = options();
    saved_design_ = Cells;
    colours_seen_ = window_.table_colours();
    stepped_since_saved_ = false;
    show_design_name();
}

void TableCreator::show_design_name() { window_.show_design_name(strTableFileName, design_changed()); }

bool TableCreator::design_changed() const
{
    return stepped_since_saved_ || options() != saved_options_ || !(Cells == saved_design_);
}

bool TableCreator::may_discard_design()
{
    if (!design_changed()) return true;
    switch (platform().message(window_.window_widget(), "Save changes to the table design?", "Table Creator",
                               MessageIcon::question, MessageButtons::yes_no_cancel)) {
    case MessageAnswer::yes: return save_design(false);
    case MessageAnswer::no: return true;
    default: return false;
    }
}

} // namespace velmora
