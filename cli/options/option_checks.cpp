/*
 * Builds the validators that command-line options attach, and reads back the values two of them
 * leave as text. Each validator's function gets the value by reference and answers with an empty
 * string to accept it or with the message that refuses it; where it also rewrites the value, the
 * option must attach it with transform, since CLI11's check discards changes. number_or_none and
 * table_width leave the text as typed, so read_number_or_none and read_table_width convert it
 * afterwards, through the same decimal_number that the checks use.
 */
#include "options/option_checks.h"

#include "velm62.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace velmora::cli {

namespace {

// A number of decimal digits only: no sign, no prefix, no blanks.
std::optional<int> decimal_number(std::string_view value)
{
    // all_of is true for an empty range, so the empty value needs its own test. The digit test
    // also shuts out "-5", which from_chars would accept.
    if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // Digits alone can still overflow: "99999999999" does not fit an int, from_chars reports an
    // error, and the value counts as no number instead of a wrapped one.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

bool in_range(std::string_view value, int low, int high)
{
    const std::optional<int> number = decimal_number(value);
    return number && *number >= low && *number <= high;
}

std::string range_text(int low, int high) { return std::to_string(low) + " to " + std::to_string(high); }

// "a, b or c".
std::string listed(const std::vector<std::pair<std::string, int>>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first, and the last one gets " or ": two
        // names give "a or b", a single name stands alone.
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i].first;
    }
    return text;
}

} // namespace

CLI::Validator whole_number(int low, int high)
{
    const std::string range = range_text(low, high);
    // The function outlives this call, so it holds its own copies of the bounds and the range
    // text.
    return CLI::Validator(
        [low, high, range](std::string& value) -> std::string {
            if (!in_range(value, low, high)) return "\"" + value + "\" is not a whole number from " + range;
            // in_range has just found a number here, so the optional is not empty. "010" is read
            // as 10 and written back as "10".
            value = std::to_string(*decimal_number(value));
            return {};
        },
        "", "whole number");
}

CLI::Validator one_of(const std::vector<std::pair<std::string, int>>& names)
{
    const std::string choices = listed(names);
    return CLI::Validator(
        [names, choices](std::string& value) -> std::string {
            // The comparison is exact, case included. If a name were listed twice, the first entry
            // would win.
            const auto named = [&](const std::pair<std::string, int>& name) { return name.first == value; };
            const auto found = std::find_if(names.begin(), names.end(), named);
            if (found == names.end()) return "\"" + value + "\" is not one of " + choices;
            value = std::to_string(found->second);
            return {};
        },
        "", "one of");
}

CLI::Validator file_name()
{
    return CLI::Validator(
        [](std::string& value) -> std::string { return value.empty() ? "an empty name names no file" : ""; }, "",
        "file name");
}

CLI::Validator colour_text()
{
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // The length is tested first, so value[0] is not read from an empty value.
            bool valid = value.size() == 7 && value[0] == '#';
            // Stops at the first character that is no hexadecimal digit. The cast matters because
            // isxdigit is undefined for a negative char, which a byte above 127 can be.
            for (std::size_t i = 1; valid && i < value.size(); ++i)
                valid = std::isxdigit(static_cast<unsigned char>(value[i])) != 0;
            if (!valid) return "\"" + value + "\" is not a colour of the form #RRGGBB";
            for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return {};
        },
        "", "colour");
}

CLI::Validator number_or_none(int low, int high)
{
    const std::string range = range_text(low, high);
    return CLI::Validator(
        [low, high, range](std::string& value) -> std::string {
            if (value == "none" || in_range(value, low, high)) return {};
            return "\"" + value + "\" is not a whole number from " + range + ", or none";
        },
        "", "number or none");
}

CLI::Validator table_width()
{
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value == "none") return {};
            const std::string_view text = value;
            // The percent sign chooses the range: "40%" passes as 40 within 5 to 100, while "40"
            // fails as pixels below 50. A lone "%" leaves empty text, which decimal_number
            // refuses.
            if (text.ends_with('%') ? in_range(text.substr(0, text.size() - 1), 5, 100) : in_range(text, 50, 1000))
                return {};
            return "\"" + value + "\" is not a width of 50 to 1000 pixels, 5% to 100%, or none";
        },
        "", "table width");
}

// "none" holds no digits and so falls to the substitute value. Other malformed text would do the
// same unnoticed, which is why number_or_none has to run first.
int read_number_or_none(const std::string& value) { return decimal_number(value).value_or(VELM62_NOT_SPECIFIED); }

TableWidth read_table_width(const std::string& value)
{
    const std::string_view text = value;
    // "80%" gives 80 and false, "600" gives 600 and true. "none" also comes back with in_pixels
    // true, so look at width before the unit.
    if (text.ends_with('%'))
        return {decimal_number(text.substr(0, text.size() - 1)).value_or(VELM62_NOT_SPECIFIED), false};
    return {decimal_number(text).value_or(VELM62_NOT_SPECIFIED), true};
}

} // namespace velmora::cli
