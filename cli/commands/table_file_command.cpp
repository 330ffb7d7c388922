#include "commands/table_file_command.h"

#include "run/shown_text.h"
#include "table/table_file.h"
#include "table/table_html_writer.h"

#include <variant>

namespace velmora::cli {

CLI::App* TableFileCommand::add_to(CLI::App& app)
{
    CLI::App* command =
        app.add_subcommand("tbl", "Write HTML tables from table designs saved by the Table Creator (.tbl files)");
    files.add_to(*command, "table files to render");
    page_encoding.add_to(*command, false);
    command->footer("The output file name saved in a table file is only shown; "
                    "outputs go beside the table files, to --out-dir or to -o.");
    files.check_when_parsed(*command);
    return command;
}

int TableFileCommand::run() const
{
    return convert_each(files, {}, [this](const Job& job, const ConversionFiles& file) {
        auto loaded = LoadTableFile(file.input);
        if (const auto* reason = std::get_if<std::string>(&loaded))
            return Outcome{false, "Error when attempting to load table: " + printable(*reason)};
        const TableFile& table = std::get<TableFile>(loaded);
        // The name the design was made for comes from the file, so it is shown
        // but never written to.
        if (!table.output_file.empty())
            file.messages << shown_name(job.input) << ": designed for " << printable(table.output_file) << '\n';
        // Once the design is loaded, only the page can fail.
        const TableWriteResult result =
            WriteTableHtml(table.design, table.options, file.page, page_encoding.of_table_design());
        return Outcome{result.created, result.caption, !result.created};
    });
}

} // namespace velmora::cli
