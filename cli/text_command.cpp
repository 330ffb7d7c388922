/*
 * Converts text files into HTML pages, one text_to_html call for each file that convert_each hands
 * over. add_to binds the options and has the file list checked once parsing is done; run then
 * reads the same members.
 */
#include "text_command.h"

#include "result_captions.h"
#include "text_helpers.h"
#include "text_to_html.h"

namespace velmora::cli {

CLI::App* TextCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("text", "Convert text files (notes, e-mail) into HTML pages");
    files.add_to(*command, "Text files to convert");
    page.add_to(*command);
    command->callback([this] { files.check(); });
    return command;
}

int TextCommand::run() const
{
    return convert_each(files, {page.header, page.footer},
                        [&](const std::string& input, const std::string& output, const std::string& temporary) {
                            // The title is the file name of the final output, because temporary is
                            // only where the page is written. The values are matched by position,
                            // and swapping two neighbouring strings would still compile.
                            const int code = velm62::text_to_html(
                                {std::string(velm62::file_name_part(output)), input, temporary, page.header,
                                 page.footer, page.text_colour, page.background_colour});
                            return Outcome{code == 0, text_to_html_result_caption(code)};
                        });
}

} // namespace velmora::cli
