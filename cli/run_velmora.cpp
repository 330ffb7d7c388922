#include "run_velmora.h"

#include "commands/code_command.h"
#include "commands/list_command.h"
#include "commands/table_command.h"
#include "commands/table_file_command.h"
#include "commands/template_command.h"
#include "commands/text_command.h"
#include "options/help_format.h"
#include "run/failure_reasons.h"
#include "run/shown_text.h"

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

// CLI11's message for wrong usage, as a failure line, and where to read more.
std::string usage_failure(const CLI::App* app, const CLI::Error& error)
{
    std::string command = app->get_name();
    for (const CLI::App* parent = app->get_parent(); parent != nullptr; parent = parent->get_parent())
        command = parent->get_name() + " " + command;
    return failure_line(error.what()) + "\nTry '" + command + " --help' for more information.\n";
}

int run_command(int argc, char** argv)
{
    // Named here, so that help and messages show the name, not the path the
    // program was started by.
    CLI::App app{"Turn ordinary files into HTML.", "velmora"};
    app.formatter(std::make_shared<HelpFormatter>());
    app.failure_message(usage_failure);
    app.set_help_flag("-h,--help", "show this help and exit");
    app.set_version_flag("-V,--version", "velmora " VELMORA_VERSION, "show the version and exit");
    app.require_subcommand(1);
    bool quiet = false;
    app.add_flag("-q,--quiet", quiet, "print nothing for pages written; failures are still printed")
        ->group(option_group::run);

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
    for (CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        command->fallthrough();
        command->get_help_ptr()->group(option_group::run);
    }
    app.get_help_ptr()->group(option_group::run);
    app.get_version_ptr()->group(option_group::run);
    // Set once the commands are added, so that they do not inherit it.
    app.footer("Run 'velmora COMMAND --help' for the options of a command, 'man velmora' for more.\n"
               "Exit status: 0 when every page was written, 1 when any was not, 2 for wrong usage "
               "(nothing is written then).");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (const std::string problem = command_word_problem(app, argc, argv); !problem.empty()) {
            std::cerr << failure_line(problem) << '\n';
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
    std::cerr << failure_line("Could not write to standard output.") << '\n';
    return std::max(status, 1);
}

} // namespace velmora::cli
