/*
 * Binds the page's header, footer and colour options to the strings of PageOptions, which must
 * stay in place until the command is parsed.
 */
#include "page_options.h"

#include "option_checks.h"

namespace velmora::cli {

void PageOptions::add_to(CLI::App& command)
{
    command.add_option("--header", header, "Custom header file, copied in place of the standard head")
        ->check(file_name());
    command.add_option("--footer", footer, "Custom footer file, copied in place of the standard end")
        ->check(file_name());
    // transform, not check, so that the upper-case digits colour_text produces reach the string.
    command.add_option("--text-color", text_colour, "Text colour of the page")->transform(colour_text());
    command.add_option("--background-color", background_colour, "Background colour of the page")
        ->transform(colour_text());
}

std::vector<NamedFile> PageOptions::files_read() const
{
    return {{"header file", header}, {"footer file", footer}};
}

} // namespace velmora::cli
