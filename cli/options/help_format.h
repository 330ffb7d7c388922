// The help texts, laid out as terminal users know them: the usage line with
// the program's name only, the description, the options in groups, each
// with its short value name and its default, everything wrapped to the
// terminal's width (80 columns when standard output is no terminal).
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace velmora::cli {

// The groups of options, in the order a help text shows them.
namespace option_group {
inline const std::string input = "Input";
inline const std::string output = "Output";
inline const std::string page = "Page";
inline const std::string table_layout = "Table layout";
inline const std::string run = "Run";
} // namespace option_group

class HelpFormatter : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
};

// Text wrapped at spaces into lines of at most width columns: the first
// line begins with first, the others with indent (a word longer than a line
// stands alone). Each line ends with a line break.
std::string wrapped(const std::string& text, const std::string& first, const std::string& indent, std::size_t width);

} // namespace velmora::cli
