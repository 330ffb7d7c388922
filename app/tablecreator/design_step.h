// One step of the Table Creator's undo history: what a change of the design
// altered (the settings outside the cells, the size, the cells, the output
// file name, the table file the design belongs to), each before and after. Undoing or redoing the step puts back
// only those parts, so that what changed since by other means (the table
// colours chosen in their dialog, say) stays.
#pragma once

#include "table/table_file.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

namespace velmora {

// The tab's whole state: the design and its settings as a table file holds
// them, and the table file the design was last saved to or loaded from.
struct DesignState {
    TableFile table;
    QString file_name;
};

class DesignStep : public QUndoCommand {
public:
    // before and after are the tab's whole state around the change; the
    // change has been made already. current gives the tab's state now, and
    // show puts a state on the tab.
    DesignStep(const QString& name, const DesignState& before, const DesignState& after,
               std::function<DesignState()> current, std::function<void(const DesignState&)> show);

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
    DesignState with_step(bool done) const;

    TableOptions options_before_;
    TableOptions options_after_;
    int rows_before_;
    int cols_before_;
    int rows_after_;
    int cols_after_;
    std::string output_before_;
    std::string output_after_;
    QString file_before_;
    QString file_after_;
    std::vector<CellChange> cells_;
    std::function<DesignState()> current_;
    std::function<void(const DesignState&)> show_;
    // The change is on the tab when the step is pushed onto the history.
    bool first_redo_ = true;
};

} // namespace velmora
