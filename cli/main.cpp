// velmora: the command-line front end of the Velmora conversions.
// Exit status: 0 when every file was converted, 1 when any was not, 2 for
// wrong usage.
#include "code_command.h"
#include "list_command.h"
#include "table_command.h"
#include "table_file_command.h"
#include "template_command.h"
#include "text_command.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app{"velmora: turns ordinary files into HTML"};
    app.set_version_flag("--version", "velmora " VELMORA_VERSION);
    app.require_subcommand(1);

    velmora::cli::TextCommand text;
    velmora::cli::TemplateCommand page_template;
    velmora::cli::CodeCommand code;
    velmora::cli::ListCommand list;
    velmora::cli::TableCommand table;
    velmora::cli::TableFileCommand table_file;
    CLI::App* text_command = text.add_to(app);
    CLI::App* template_command = page_template.add_to(app);
    CLI::App* code_command = code.add_to(app);
    CLI::App* list_command = list.add_to(app);
    CLI::App* table_command = table.add_to(app);
    CLI::App* table_file_command = table_file.add_to(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (text_command->parsed()) return text.run();
    if (template_command->parsed()) return page_template.run();
    if (code_command->parsed()) return code.run();
    if (list_command->parsed()) return list.run();
    if (table_command->parsed()) return table.run();
    if (table_file_command->parsed()) return table_file.run();
    return 2;
}
