// One step of the Table Creator's undo history: what a change of the design
// altered (the settings outside the cells, the size, the cells, the output
// file name), each before and after. Undoing or redoing the step puts back
// only those parts, so that what changed since by other means (the table
// colours chosen in their dialog, say) stays.
#pragma once

#include "table/table_file.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

namespace velmora {

class DesignStep : public QUndoCommand {
public:
    // before and after are the tab's whole state around the change, as a
    // table file holds it; the change has been made already. current gives
    // the tab's state now, and show puts a state on the tab.
    DesignStep(const QString& name, const TableFile& before, const TableFile& after,
               std::function<TableFile()> current, std::function<void(const TableFile&)> show);

    // Whether the change altered anything at all.
    bool changes_anything() const;

    void undo() override;
    void redo() override;

private:
    struct CellChange {
        int row;
        int col;
        TableCell before;
        TableCell after;
    };

    // The tab's state now, with the parts of this step as they were before
    // it or after it.
    TableFile with_step(bool done) const;

    TableOptions options_before_;
    TableOptions options_after_;
    int rows_before_;
    int cols_before_;
    int rows_after_;
    int cols_after_;
    std::string output_before_;
    std::string output_after_;
    std::vector<CellChange> cells_;
    std::function<TableFile()> current_;
    std::function<void(const TableFile&)> show_;
    // The change is on the tab when the step is pushed onto the history.
    bool first_redo_ = true;
};

} // namespace velmora
