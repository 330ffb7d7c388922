/*
 * Builds the help text of the program and of its commands in place of CLI11's own layout.
 * make_help takes the terminal's width once and passes it down, so usage, lists and footer break
 * at the same column. Options are collected by options_of, sorted into groups, and turned into
 * lines by names_of, description_of and entry. All running text ends up in wrapped, which does the
 * line breaking.
 */
#include "options/help_format.h"

#include "system/terminal_width.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace velmora::cli {

namespace {

// Where the descriptions of options and of commands begin.
constexpr std::size_t description_column = 30;
// Command names are short, so their list uses a narrower name column than the options.
constexpr std::size_t command_description_column = 12;
// The narrowest description column kept beside the names.
constexpr std::size_t narrowest_description = 24;

std::size_t help_width()
{
    // A width of 0 means it is not known and gives 80; a terminal of 30 columns is treated as 40,
    // so lines may then be wider than the screen.
    const std::size_t columns = terminal_width();
    return columns == 0 ? 80 : std::max<std::size_t>(columns, 40);
}

// "velmora text": the program's name, not the path it was started by.
std::string command_line_of(const CLI::App* app)
{
    const CLI::App* parent = app->get_parent();
    return parent == nullptr ? app->get_name() : command_line_of(parent) + " " + app->get_name();
}

std::string usage_of(const CLI::App* app)
{
    std::string usage = command_line_of(app);
    // The empty filter asks for the subcommands that are defined; a call without an argument would
    // give those found on the command line.
    if (!app->get_subcommands({}).empty()) return usage + " [OPTION]... COMMAND [ARGUMENT]...";
    usage += " [OPTION]...";
    for (const CLI::Option* positional : app->get_options([](const CLI::Option* o) { return o->get_positional(); })) {
        std::string name = positional->get_name(true);
        // Optional arguments are bracketed before the dots are added, giving "[INPUT]..." and not
        // "[INPUT...]".
        if (!positional->get_required()) name = "[" + name + "]";
        if (positional->get_items_expected_max() > 1) name += "...";
        usage += " " + name;
    }
    return usage;
}

// "-o, --output FILE", "    --out-dir DIR", "INPUT...".
std::string names_of(const CLI::Option* option)
{
    if (!option->nonpositional()) return option->get_name(true) + (option->get_items_expected_max() > 1 ? "..." : "");
    std::string names;
    for (const std::string& name : option->get_snames()) names += (names.empty() ? "-" : ", -") + name;
    // Three spaces stand in for "-o,", so long names line up whether or not there is a short one.
    // The loop below recognises this filler and leaves out the comma before the first long name.
    if (names.empty()) names = "   ";
    for (const std::string& name : option->get_lnames()) names += (names == "   " ? " --" : ", --") + name;
    if (option->get_type_size() != 0) names += " " + option->get_type_name();
    return names;
}

// An entry of a list: the name, and its description wrapped beside it, or
// below it when the name reaches the description's column.
std::string entry(const std::string& name, const std::string& description, std::size_t width,
                  std::size_t wanted_column = description_column)
{
    // Options need 30 + 24 = 54 columns to keep their wide name column; below that, descriptions
    // start at column 8. Commands need 12 + 24 = 36, which the minimum width of 40 always gives.
    const std::size_t column = width >= wanted_column + narrowest_description ? wanted_column : 8;
    const std::string indent(column, ' ');
    const std::string named = "  " + name;
    if (description.empty()) return named + "\n";
    // At least two spaces must separate name and description. "  -f, --force" has 13 characters,
    // so 17 spaces fill it up to column 30; a name that leaves less room gets a line to itself.
    if (named.size() + 2 > column) return named + "\n" + wrapped(description, indent, indent, width);
    return wrapped(description, named + std::string(column - named.size(), ' '), indent, width);
}

std::string description_of(const CLI::Option* option)
{
    const std::string& default_value = option->get_default_str();
    // A type size of 0 marks a flag, which takes no value and so shows no default.
    if (default_value.empty() || option->get_type_size() == 0) return option->get_description();
    return option->get_description() + " (default: " + default_value + ")";
}

// The options shown for a command: its own, then those of the program that
// may also follow the command word (-q), the help option last.
std::vector<const CLI::Option*> options_of(const CLI::App* app)
{
    // An empty group name is CLI11's way of hiding an option.
    const auto shown = [](const CLI::Option* option) { return !option->get_group().empty(); };
    std::vector<const CLI::Option*> options = app->get_options(shown);
    if (const CLI::App* parent = app->get_parent(); parent != nullptr && app->get_fallthrough()) {
        // The parent's help and version options are left out: the command has its own help option,
        // and version belongs to the program.
        for (const CLI::Option* option : parent->get_options(shown))
            if (option != parent->get_help_ptr() && option != parent->get_version_ptr()) options.push_back(option);
    }
    // The stable form keeps the order in which options were added and only moves help and version
    // to the end.
    std::stable_partition(options.begin(), options.end(), [app](const CLI::Option* option) {
        return option != app->get_help_ptr() && option != app->get_version_ptr();
    });
    return options;
}

// Each line of the text wrapped on its own.
std::string paragraphs(const std::string& text, std::size_t width)
{
    std::string lines;
    std::istringstream paragraph_lines(text);
    // An empty line of the text still yields a line break from wrapped, so blank lines between
    // paragraphs survive.
    for (std::string paragraph; std::getline(paragraph_lines, paragraph);) lines += wrapped(paragraph, "", "", width);
    return lines;
}

} // namespace

std::string wrapped(const std::string& text, const std::string& first, const std::string& indent, std::size_t width)
{
    std::string lines;
    std::string line = first;
    bool line_has_words = false;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The extra 1 is the space before the word. With width 10 and no indents, "aa bbb" plus
        // "cccc" would need 6 + 1 + 4 = 11, so "cccc" starts a new line. Without the
        // line_has_words test a word longer than the width would first push out a line holding
        // nothing but the indent; as it is, such a word stays whole and overruns.
        if (line_has_words && line.size() + 1 + word.size() > width) {
            lines += line + "\n";
            line = indent;
            line_has_words = false;
        }
        if (line_has_words) line += ' ';
        line += word;
        line_has_words = true;
    }
    return lines + line + "\n";
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const
{
    const std::size_t width = help_width();
    std::string text = wrapped(usage_of(app), "Usage: ", "         ", width);
    text += paragraphs(app->get_description(), width);

    if (const std::vector<const CLI::App*> commands = app->get_subcommands({}); !commands.empty()) {
        text += "\nCommands:\n";
        for (const CLI::App* command : commands)
            text += entry(command->get_name(), command->get_description(), width, command_description_column);
    }

    const std::vector<const CLI::Option*> options = options_of(app);
    // These groups come first in this fixed order, whatever order the options were added in. Other
    // groups follow as they are first met, so no shown option is lost, and a group without entries
    // prints no heading.
    std::vector<std::string> groups = {option_group::input, option_group::output, option_group::page,
                                       option_group::table_layout, option_group::run};
    for (const CLI::Option* option : options)
        if (std::find(groups.begin(), groups.end(), option->get_group()) == groups.end())
            groups.push_back(option->get_group());
    for (const std::string& group : groups) {
        std::string entries;
        for (const CLI::Option* option : options)
            if (option->get_group() == group) entries += entry(names_of(option), description_of(option), width);
        if (!entries.empty()) text += "\n" + group + ":\n" + entries;
    }

    if (!app->get_footer().empty()) text += "\n" + paragraphs(app->get_footer(), width);
    return text;
}

} // namespace velmora::cli
