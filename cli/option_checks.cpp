/*
 * Checks option texts while the command line is parsed and later turns the accepted texts into
 * numbers. The validators return an empty string to accept a value and a message to refuse it. The
 * two read functions use the same whole_number parser but do no range checks, so they rely on the
 * validators having run first.
 */
#include "option_checks.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace velmora::cli {

namespace {

// The whole text must be a number: "12px" stops early, " 12" and "+12" do not start as one, and a
// value too large for int sets the error. A minus sign is accepted, so ranges have to be checked
// by the caller.
std::optional<int> whole_number(std::string_view value)
{
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

bool in_range(std::string_view value, int low, int high)
{
    const std::optional<int> number = whole_number(value);
    return number && *number >= low && *number <= high;
}

} // namespace

CLI::Validator colour_text()
{
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // The length is tested first, so value[0] is not read from an empty text.
            bool valid = value.size() == 7 && value[0] == '#';
            for (std::size_t i = 1; valid && i < value.size(); ++i)
                valid = std::isxdigit(static_cast<unsigned char>(value[i])) != 0;
            if (!valid) return "\"" + value + "\" is not a colour of the form #RRGGBB";
            // The value is changed in place: "#ff8000" is stored as "#FF8000" when the validator
            // is used as a transform.
            for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return {};
        },
        "#RRGGBB", "colour");
}

CLI::Validator number_or_none(int low, int high)
{
    const std::string range = std::to_string(low) + " through " + std::to_string(high);
    // The bounds and the message text are captured by copy because the validator outlives this
    // call.
    return CLI::Validator(
        [low, high, range](std::string& value) -> std::string {
            if (value == "none" || in_range(value, low, high)) return {};
            return "\"" + value + "\" is not a whole number from " + range + ", or none";
        },
        range + "|none", "number or none");
}

CLI::Validator table_width()
{
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value == "none") return {};
            const std::string_view text = value;
            // The percent sign selects the range: "20%" is accepted but "20" is refused, while
            // "600" is accepted and "600%" is not.
            if (text.ends_with('%') ? in_range(text.substr(0, text.size() - 1), 5, 100) : in_range(text, 50, 1000))
                return {};
            return "\"" + value + "\" is not a width of 50 through 1000 pixels, 5% through 100%, or none";
        },
        "PIXELS|PERCENT%|none", "table width");
}

int read_number_or_none(const std::string& value)
{
    // "none" does not parse and so gives -1, which keeps it apart from a real 0.
    return whole_number(value).value_or(-1);
}

TableWidth read_table_width(const std::string& value)
{
    const std::string_view text = value;
    if (text.ends_with('%')) return {whole_number(text.substr(0, text.size() - 1)).value_or(-1), false};
    return {whole_number(text).value_or(-1), true};
}

} // namespace velmora::cli
