/*
 * Writes one HTML page from a title and the page options, through the same text_to_html call that
 * converts text files. The page goes to the temporary path that convert_one hands to the callback,
 * not to output directly, and the callback's outcome decides the exit status.
 */
#include "template_command.h"

#include "conversion_runner.h"
#include "result_captions.h"
#include "text_to_html.h"
#include "windows1252.h"

namespace velmora::cli {

CLI::App* TemplateCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("template", "Write an HTML page template");
    command->add_option("OUTPUT", output, "The page to write")->required();
    command->add_option("--title", title, "Page title");
    page.add_to(*command);
    command->add_flag("-f,--force", force, "Replace the output file if it exists");
    return command;
}

int TemplateCommand::run() const
{
    const bool written =
        convert_one("", output, {page.header, page.footer}, force, [&](const std::string& temporary) {
            // Only the title is converted to Windows-1252 here; the page options are passed on as
            // they were given.
            const int code = velm62::text_to_html({utf8_to_windows1252(title), "", temporary, page.header,
                                                   page.footer, page.text_colour, page.background_colour});
            return Outcome{code == 0, template_result_caption(code)};
        });
    return written ? 0 : 1;
}

} // namespace velmora::cli
