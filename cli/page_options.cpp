#include "page_options.h"

#include <cctype>
#include <iostream>

namespace velmora::cli {

namespace {

// Accepts "#" and six hexadecimal digits and writes the digits in upper case,
// as the desktop program passes colours.
std::string check_colour_text(std::string& value)
{
    bool valid = value.size() == 7 && value[0] == '#';
    for (std::size_t i = 1; valid && i < value.size(); ++i)
        valid = std::isxdigit(static_cast<unsigned char>(value[i])) != 0;
    if (!valid) return "\"" + value + "\" is not a colour of the form #RRGGBB";
    for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {};
}

} // namespace

void add_page_options(CLI::App& command, PageOptions& options)
{
    const CLI::Validator colour(check_colour_text, "#RRGGBB", "colour");
    command.add_option("--header", options.header, "Custom header file, copied in place of the standard head");
    command.add_option("--footer", options.footer, "Custom footer file, copied in place of the standard end");
    command.add_option("--text-color", options.text_colour, "Text colour of the page")->transform(colour);
    command.add_option("--background-color", options.background_colour, "Background colour of the page")
        ->transform(colour);
    command.add_flag("-f,--force", options.force, "Replace output files that exist");
}

void print_outcome(const std::string& input, const std::string& output, const std::string& sentence)
{
    if (!input.empty()) std::cout << input << " -> ";
    std::cout << output << ": " << sentence << '\n';
}

} // namespace velmora::cli
