// velmora: the command-line front end of the Velmora conversions.
// Exit status: 0 when every file was converted, 1 when any was not, 2 for
// wrong usage.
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
    CLI::App* text_command = text.add_to(app);
    CLI::App* template_command = page_template.add_to(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (text_command->parsed()) return text.run();
    if (template_command->parsed()) return page_template.run();
    return 2;
}
