/*
 * Declares the text subcommand and converts each text file with a call to text_to_html. The option
 * groups are members that add themselves to the command, and run reads them back once parsing has
 * filled them.
 */
#include "commands/text_command.h"

#include "outcomes/result_captions.h"
#include "velm62/conversions.h"

namespace velmora::cli {

CLI::App* TextCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("text", "Convert text files (notes, e-mail) into HTML pages");
    files.add_to(*command, "text files to convert");
    page.add_to(*command);
    encoding.add_to(*command);
    page_encoding.add_to(*command, true);
    files.check_when_parsed(*command);
    return command;
}

int TextCommand::run() const
{
    // page.files_read() tells the runner which files are read besides the inputs. The request is
    // built inside the callback because its title, paths and input encoding depend on the file at
    // hand.
    return convert_each(files, page.files_read(), [&](const Job&, const ConversionFiles& file) {
        // A converted text's page is titled with its own file name.
        const int code = velm62::text_to_html({std::string(velm62::file_name_part(file.page)), file.input, file.page,
                                               page.header, page.footer, page.text_colour, page.background_colour,
                                               encoding.of_input(file.input), page_encoding.of_converted_page(), true});
        return library_outcome(made_page(Converter::text_to_html, code), text_to_html_result_caption(code), code);
    });
}

} // namespace velmora::cli
