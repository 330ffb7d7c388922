// Save, Load and New: table designs kept in table files, and starting anew.
// Load and New are steps of the undo history, and both, like Quit, first
// offer to save a design that has changed.
#include "tablecreator/table_creator.h"

#include "platform/platform.h"
#include "table/table_file.h"
#include "tablecreator/table_creator_window.h"

#include <QFile>
#include <QFileInfo>

#include <variant>

namespace velmora {

namespace {

const QString table_filter = "Table files (*.tbl)";

std::string file_name(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A table file is a regular file: a FIFO or a device would hold the window
// up for good when opened.
bool is_regular_file(const QString& path) { return QFileInfo(path).isFile(); }

} // namespace

bool TableCreator::save_design()
{
    FileDialogRequest request(FileDialogKind::save, "Save table as", table_filter);
    request.confirm_overwrite = true;
    request.proposed_name = strTableFileName;
    const QString path = window_.choose_file(request, strTableFileName);
    if (path.isEmpty()) return false;
    read_table_size();
    if ((QFileInfo::exists(path) && !is_regular_file(path)) || !SaveTableFile(file_name(path), state())) {
        platform().message(window_.window_widget(), "Error when attempting to save table.", "Save table error",
                           MessageIcon::none, MessageButtons::ok);
        return false;
    }
    strTableFileName = path;
    mark_saved();
    return true;
}

void TableCreator::save_table()
{
    save_design();
    window_.focus_tab_strip();
}

void TableCreator::load_table()
{
    if (!may_discard_design()) {
        window_.focus_tab_strip();
        return;
    }
    const QString path = window_.choose_file({FileDialogKind::open, "Load table", table_filter}, strTableFileName);
    if (path.isEmpty()) {
        window_.focus_tab_strip();
        return;
    }
    load_file(path);
    window_.focus_tab_strip();
}

void TableCreator::load_file(const QString& path)
{
    // The file is read whole before anything of it is shown, so a file that
    // fails leaves the design on the tab as it was.
    const auto loaded = is_regular_file(path) ? LoadTableFile(file_name(path))
                                              : std::variant<TableFile, std::string>("not a regular file");
    if (const auto* table = std::get_if<TableFile>(&loaded)) {
        as_step("Load table", [&] { show_state(*table); });
        mark_saved();
    } else {
        platform().message(window_.window_widget(), "Error when attempting to load table.", "Load table error",
                           MessageIcon::none, MessageButtons::ok);
    }
    DrawTable();
}

void TableCreator::new_table()
{
    // A changed design is offered for saving; an unchanged one is cleared
    // only when the user agrees.
    const auto clear_asked = [this] {
        return platform().message(window_.window_widget(), "Clear table and start anew?", "New table",
                                  MessageIcon::none, MessageButtons::yes_no_cancel) == MessageAnswer::yes;
    };
    const bool agreed = design_changed() ? may_discard_design() : clear_asked();
    if (!agreed) {
        window_.focus_tab_strip();
        return;
    }
    as_step("New table", [this] {
        // A new table keeps its size, layout and whether its colours are used.
        TableOptions fresh = options();
        fresh.add_html_wrapper = false;
        fresh.center_table = false;
        fresh.place_markers = false;
        fresh.text_colour = TableOptions{}.text_colour;
        fresh.background_colour = TableOptions{}.background_colour;
        apply(fresh);
        read_table_size();
        for (int r = 1; r <= Cells.intNumRows; ++r)
            for (int c = 1; c <= Cells.intNumCols; ++c) Cells.ResetCell(r, c);
    });
    mark_saved();
    DrawTable();
    window_.focus_tab_strip();
}

} // namespace velmora
