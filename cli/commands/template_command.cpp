/*
 * Declares the template subcommand and writes its page through the same text_to_html call that
 * converts text files, here with an empty input name. The output may be given in two ways that
 * fill one member, so a callback checks after parsing that one of them was used. run then hands
 * over a single job without an input, and the library writes to the path the runner supplies, not
 * to output directly.
 */
#include "commands/template_command.h"

#include "encoding/windows1252.h"
#include "options/help_format.h"
#include "options/option_checks.h"
#include "outcomes/result_captions.h"
#include "run/conversion_runner.h"
#include "velm62/conversions.h"

namespace velmora::cli {

CLI::App* TemplateCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("template", "Write an HTML page template");
    // The page is named by OUTPUT or, as with the other commands, by -o.
    CLI::Option* named = command->add_option("OUTPUT", output, "the page to write; - writes standard output")
                             ->check(file_name())
                             ->group(option_group::output);
    // Both spellings store into output, so excludes refuses a command line that uses both;
    // otherwise two names would compete for one member.
    command->add_option("-o,--output", output, "the same as OUTPUT")
        ->check(file_name())
        ->type_name("FILE")
        ->group(option_group::output)
        ->excludes(named);
    command->add_option("--title", title, "the page's title")->type_name("TEXT")->group(option_group::page);
    // Neither option can be marked required, since either one is enough. The callback captures
    // this, so the object must not move before parsing ends.
    command->callback([this] {
        if (output.empty()) throw CLI::RequiredError("OUTPUT (or -o FILE)");
    });
    page.add_to(*command);
    page_encoding.add_to(*command, false);
    add_force_flag(*command, force);
    return command;
}

int TemplateCommand::run() const
{
    const RunOptions options{.force = force, .quiet = quiet};
    return run_jobs({Job{"", output}}, page.files_read(), options, [&](const Job&, const ConversionFiles& file) {
        // The fields are filled by position: title, input, page, header, footer and the two
        // colours. Most are strings, so a changed order would still compile.
        velm62::TextToHtmlRequest request{
            utf8_to_windows1252(title), "", file.page, page.header, page.footer, page.text_colour,
            page.background_colour};
        request.page_encoding = page_encoding.of_page_of_no_file();
        request.mended = true;
        const int code = velm62::text_to_html(request);
        return library_outcome(made_page(Converter::html_template, code), template_result_caption(code), code);
    });
}

} // namespace velmora::cli
