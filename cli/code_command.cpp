/*
 * Defines the code subcommand, whose options are stored in the members of CodeCommand, and
 * converts each source file with them; run needs the values that parsing has put there.
 */
#include "code_command.h"

#include "code_to_html.h"
#include "result_captions.h"

namespace velmora::cli {

CLI::App* CodeCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("code", "Convert program source files into preformatted HTML pages");
    files.add_to(*command, "Source files to convert");
    command->add_option("--margin", margin_spaces, "Spaces before every line")
        ->check(CLI::Range(0, 8))
        ->capture_default_str();
    command->add_option("--tab-spaces", spaces_per_tab, "Spaces in place of each tab")
        ->check(CLI::Range(1, 8))
        ->capture_default_str();
    // Runs when the subcommand has been parsed. It captures this, so the object must still exist
    // then, at the same address.
    command->callback([this] { files.check(); });
    return command;
}

int CodeCommand::run() const
{
    return convert_each(files, {}, [&](const std::string& input, const std::string&, const std::string& temporary) {
        const int code = velm62::code_to_html({input, temporary, margin_spaces, spaces_per_tab});
        return Outcome{code == 0, code_to_html_result_caption(code)};
    });
}

} // namespace velmora::cli
