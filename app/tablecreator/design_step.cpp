/*
 * Records what one change did to the tab's state and can apply it in either direction. The
 * constructor stores the settings, size and file names of both states whole, but only those cells
 * that differ. For undo or redo, with_step fetches the state as it stands at that moment through
 * current_, overwrites the recorded differences in it, and the result goes to show_.
 */
#include "tablecreator/design_step.h"

namespace velmora {

namespace {

// Sets a part that the step changed to its value before or after the step.
template <class Part>
void take(Part& now, const Part& before, const Part& after, bool done)
{
    if (before != after) now = done ? after : before;
}

} // namespace

DesignStep::DesignStep(const QString& name, const DesignState& before, const DesignState& after,
                       std::function<DesignState()> current, std::function<void(const DesignState&)> show)
    : QUndoCommand(name), options_before_(before.table.options), options_after_(after.table.options),
      rows_before_(before.table.design.intNumRows), cols_before_(before.table.design.intNumCols),
      rows_after_(after.table.design.intNumRows), cols_after_(after.table.design.intNumCols),
      output_before_(before.table.output_file), output_after_(after.table.output_file), file_before_(before.file_name),
      file_after_(after.file_name), current_(std::move(current)), show_(std::move(show))
{
    // Runs over the full cell range, index 0 and grid_limit included, not just the visible size,
    // so a cell that a smaller table altered outside its new bounds is recorded too.
    for (int r = 0; r <= grid_limit; ++r) {
        for (int c = 0; c <= grid_limit; ++c) {
            const TableCell& was = before.table.design.cell(r, c);
            const TableCell& is = after.table.design.cell(r, c);
            if (!(was == is)) cells_.push_back({r, c, was, is});
        }
    }
}

bool DesignStep::changes_anything() const
{
    return options_before_ != options_after_ || rows_before_ != rows_after_ || cols_before_ != cols_after_ ||
           output_before_ != output_after_ || file_before_ != file_after_ || !cells_.empty();
}

DesignState DesignStep::with_step(bool done) const
{
    DesignState now = current_();
    TableFile& state = now.table;
    TableOptions& options = state.options;
    take(options.add_html_wrapper, options_before_.add_html_wrapper, options_after_.add_html_wrapper, done);
    take(options.center_table, options_before_.center_table, options_after_.center_table, done);
    take(options.place_markers, options_before_.place_markers, options_after_.place_markers, done);
    take(options.use_table_colours, options_before_.use_table_colours, options_after_.use_table_colours, done);
    take(options.text_colour, options_before_.text_colour, options_after_.text_colour, done);
    take(options.background_colour, options_before_.background_colour, options_after_.background_colour, done);
    // The layout counts as one part: a step that changed only the border also puts back the width,
    // padding and spacing recorded with it.
    take(options.layout, options_before_.layout, options_after_.layout, done);
    take(state.design.intNumRows, rows_before_, rows_after_, done);
    take(state.design.intNumCols, cols_before_, cols_after_, done);
    take(state.output_file, output_before_, output_after_, done);
    take(now.file_name, file_before_, file_after_, done);
    // Whole cells are stored, so a cell listed here loses whatever else changed in it since.
    for (const CellChange& change : cells_)
        state.design.cell(change.row, change.col) = done ? change.after : change.before;
    return now;
}

void DesignStep::undo() { show_(with_step(false)); }

void DesignStep::redo()
{
    // QUndoStack::push calls redo at once, so without this flag the state would be put on the tab
    // a second time.
    if (first_redo_) {
        first_redo_ = false;
        return;
    }
    show_(with_step(true));
}

} // namespace velmora
