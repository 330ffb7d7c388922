#include "table_file_command.h"

#include "table_file.h"
#include "table_html_writer.h"

#include <iostream>
#include <variant>

namespace velmora::cli {

namespace {

// Text from a table file made safe to print as part of one line: control
// characters (C0, DEL and the UTF-8 encoded C1 range) become "?", so a file
// cannot break the line or send escape sequences to the terminal.
std::string printable(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            shown += '?';
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            shown += '?';
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

} // namespace

CLI::App* TableFileCommand::add_to(CLI::App& app)
{
    CLI::App* command =
        app.add_subcommand("tbl", "Write HTML tables from table designs saved by the Table Creator (.tbl files)");
    files.add_to(*command, "Table files to render");
    command->footer("The output file name saved in a table file is only shown; "
                    "outputs go beside the table files, to --out-dir or to -o.");
    command->callback([this] { files.check(); });
    return command;
}

int TableFileCommand::run() const
{
    return convert_each(files, {}, [](const std::string& input, const std::string&, const std::string& temporary) {
        auto loaded = LoadTableFile(input);
        if (const auto* reason = std::get_if<std::string>(&loaded))
            return Outcome{false, "Error when attempting to load table: " + printable(*reason)};
        const TableFile& table = std::get<TableFile>(loaded);
        // The name the design was made for comes from the file, so it is shown
        // but never written to.
        if (!table.output_file.empty())
            std::cout << input << ": designed for " << printable(table.output_file) << '\n';
        const TableWriteResult result = WriteTableHtml(table.design, table.options, temporary);
        return Outcome{result.created, result.caption};
    });
}

} // namespace velmora::cli
