/*
 * Binds the header, footer and colour options to the strings of PageOptions and names the two
 * files for the checks of a run. CLI11 keeps references to these strings, so the object must
 * outlive the parsing of the command.
 */
#include "options/page_options.h"

#include "options/help_format.h"
#include "options/option_checks.h"

namespace velmora::cli {

void PageOptions::add_to(CLI::App& command)
{
    command.add_option("--header", header, "copy FILE in place of the standard head of the page")
        ->check(file_name())
        ->type_name("FILE")
        ->group(option_group::page);
    command.add_option("--footer", footer, "copy FILE in place of the standard end of the page")
        ->check(file_name())
        ->type_name("FILE")
        ->group(option_group::page);
    // Colours need transform because colour_text changes the value, "#a0b1c2" into "#A0B1C2";
    // file_name changes nothing, so check is enough above.
    command.add_option("--text-color", text_colour, "text colour of the page (default: the browser's)")
        ->transform(colour_text())
        ->type_name("#RRGGBB")
        ->group(option_group::page);
    command
        .add_option("--background-color", background_colour, "background colour of the page (default: the browser's)")
        ->transform(colour_text())
        ->type_name("#RRGGBB")
        ->group(option_group::page);
}

// Both entries are returned even when an option was not given; its path is then empty.
std::vector<NamedFile> PageOptions::files_read() const { return {{"header file", header}, {"footer file", footer}}; }

} // namespace velmora::cli
