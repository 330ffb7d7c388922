/*
 * Defines the code subcommand and turns each named source file into an HTML page. add_to ties the
 * options to the members, parsing fills them, and run then reads them for every file.
 */
#include "commands/code_command.h"

#include "options/help_format.h"
#include "options/option_checks.h"
#include "outcomes/result_captions.h"
#include "velm62/conversions.h"

namespace velmora::cli {

CLI::App* CodeCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("code", "Convert program source files into preformatted HTML pages");
    files.add_to(*command, "source files to convert");
    // The current value of the member is captured for the help text, so it must have its default
    // before add_to is called.
    command->add_option("--margin", margin_spaces, "N spaces, 0 to 8, before every line")
        ->transform(whole_number(0, 8))
        ->type_name("N")
        ->capture_default_str()
        ->group(option_group::page);
    command->add_option("--tab-spaces", spaces_per_tab, "N spaces, 1 to 8, in place of each tab")
        ->transform(whole_number(1, 8))
        ->type_name("N")
        ->capture_default_str()
        ->group(option_group::page);
    encoding.add_to(*command);
    page_encoding.add_to(*command, true);
    files.check_when_parsed(*command);
    return command;
}

int CodeCommand::run() const
{
    return convert_each(files, {}, [&](const Job&, const ConversionFiles& file) {
        // The input encoding is settled for each file by itself, while margin and tab width are
        // the same for all.
        const int code = velm62::code_to_html({file.input, file.page, margin_spaces, spaces_per_tab,
                                               encoding.of_input(file.input), page_encoding.of_converted_page()});
        return library_outcome(made_page(Converter::code_to_html, code), code_to_html_result_caption(code), code);
    });
}

} // namespace velmora::cli
