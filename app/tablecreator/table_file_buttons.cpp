// Save, Load and New: table designs kept in table files, and starting anew.
#include "tablecreator/table_creator.h"

#include "platform/platform.h"
#include "table/table_file.h"
#include "tablecreator/table_creator_window.h"

#include <QFile>

#include <variant>

namespace velmora {

namespace {

const QString table_filter = "Table files (*.tbl)";

std::string file_name(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

void TableCreator::save_table()
{
    FileDialogRequest request(FileDialogKind::save, "Save table as", table_filter);
    request.confirm_overwrite = true;
    request.proposed_name = strTableFileName;
    const QString path = window_.choose_file(request, strTableFileName);
    if (!path.isEmpty()) {
        read_table_size();
        const TableFile table{options(), Cells, window_.output_file().toStdString()};
        if (SaveTableFile(file_name(path), table))
            strTableFileName = path;
        else
            platform().message(window_.window_widget(), "Error when attempting to save table.", "Save table error",
                               MessageIcon::none, MessageButtons::ok);
    }
    window_.focus_tab_strip();
}

void TableCreator::load_table()
{
    const QString path = window_.choose_file({FileDialogKind::open, "Load table", table_filter}, strTableFileName);
    if (path.isEmpty()) {
        window_.focus_tab_strip();
        return;
    }
    const auto loaded = LoadTableFile(file_name(path));
    if (const auto* table = std::get_if<TableFile>(&loaded)) {
        // The check boxes and size lists run their usual reactions, on the
        // grid as it was, before the file's cells take their places.
        apply(table->options);
        select_size(table->design.intNumRows, table->design.intNumCols);
        read_table_size();
        for (int r = 1; r <= Cells.intNumRows; ++r)
            for (int c = 1; c <= Cells.intNumCols; ++c) Cells.cell(r, c) = table->design.cell(r, c);
        window_.set_output_file(QString::fromStdString(table->output_file));
    } else {
        platform().message(window_.window_widget(), "Error when attempting to load table.", "Load table error",
                           MessageIcon::none, MessageButtons::ok);
        // The grid starts again as at start-up.
        InitTableCreator();
    }
    DrawTable();
    window_.focus_tab_strip();
}

void TableCreator::new_table()
{
    if (platform().message(window_.window_widget(), "Clear table and start anew?", "New table", MessageIcon::none,
                           MessageButtons::yes_no_cancel) != MessageAnswer::yes) {
        window_.focus_tab_strip();
        return;
    }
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
    DrawTable();
    window_.focus_tab_strip();
}

} // namespace velmora
