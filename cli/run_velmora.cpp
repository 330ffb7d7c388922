#include "run_velmora.h"

#include "code_command.h"
#include "list_command.h"
#include "shown_text.h"
#include "table_command.h"
#include "table_file_command.h"
#include "template_command.h"
#include "text_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace velmora::cli {

namespace {

// "text, template, ... or tbl".
std::string command_names(const CLI::App& app)
{
    const std::vector<const CLI::App*> commands = app.get_subcommands([](const CLI::App*) { return true; });
    std::string names;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0) names += i + 1 == commands.size() ? " or " : ", ";
        names += commands[i]->get_name();
    }
    return names;
}

// What is wrong with the command word: none given, or one that names no
// command; empty when neither.
std::string command_word_problem(const CLI::App& app, int argc, char** argv)
{
    if (argc < 2) return "A command is needed; the commands are " + command_names(app) + ".";
    if (argv[1][0] == '-') return {};
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        if (command->get_name() == argv[1]) return {};
    return "Unknown command " + shown_name(argv[1]) + "; the commands are " + command_names(app) + ".";
}

int run_command(int argc, char** argv)
{
    CLI::App app{"velmora: turns ordinary files into HTML"};
    app.set_version_flag("-V,--version", "velmora " VELMORA_VERSION);
    app.require_subcommand(1);
    bool quiet = false;
    app.add_flag("-q,--quiet", quiet, "Print nothing for pages written; failures are still printed");

    TextCommand text;
    TemplateCommand page_template;
    CodeCommand code;
    ListCommand list;
    TableCommand table;
    TableFileCommand table_file;
    CLI::App* text_command = text.add_to(app);
    CLI::App* template_command = page_template.add_to(app);
    CLI::App* code_command = code.add_to(app);
    CLI::App* list_command = list.add_to(app);
    CLI::App* table_command = table.add_to(app);
    CLI::App* table_file_command = table_file.add_to(app);
    // -q may also follow the command word.
    for (CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) command->fallthrough();
    // Set once the commands are added, so that they do not inherit it.
    app.footer("Every page is written completely or not at all, and never over a file the run reads. "
               "Exit status: 0 when every page was written, 1 when any was not, 2 for wrong usage "
               "(nothing is written then).");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (const std::string problem = command_word_problem(app, argc, argv); !problem.empty()) {
            std::cerr << problem << '\n';
            return 2;
        }
        return app.exit(error) == 0 ? 0 : 2;
    }
    text.files.quiet = code.files.quiet = list.files.quiet = table.files.quiet = table_file.files.quiet =
        page_template.quiet = quiet;
    if (text_command->parsed()) return text.run();
    if (template_command->parsed()) return page_template.run();
    if (code_command->parsed()) return code.run();
    if (list_command->parsed()) return list.run();
    if (table_command->parsed()) return table.run();
    if (table_file_command->parsed()) return table_file.run();
    return 2;
}

} // namespace

int run_velmora(int argc, char** argv)
{
    std::cout.clear();
    std::clearerr(stdout);
    const int status = run_command(argc, argv);
    // A line that did not reach standard output (a full disk) fails the run,
    // as a page would; the pages written stay, complete.
    std::cout.flush();
    if (!std::cout.fail()) return status;
    std::cerr << "Could not write to standard output.\n";
    return std::max(status, 1);
}

} // namespace velmora::cli
