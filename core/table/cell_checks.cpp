/*
 * Checks sizes typed for a cell: widths and heights by their rounded value, font sizes first
 * character by character and then by range.
 */
#include "table/cell_checks.h"

#include "text/number_text.h"

namespace velmora {

std::string cell_size_refusal(CellDimension dimension, std::string_view typed, bool in_percent)
{
    if (typed.empty()) return {};
    const long long low = in_percent ? 1 : 10;
    const long long high = in_percent ? 100 : 1000;
    // Halves go to the even neighbour: 100.5 percent passes as 100, and 9.5 pixels passes as 10.
    const long long value = rounded_half_to_even(number_read_from(typed));
    if (value >= low && value <= high) return {};
    return std::string(dimension == CellDimension::width ? " Width" : " Height") + " in " +
           (in_percent ? "percent" : "pixels") + " must be in the range " + std::to_string(low) + " through " +
           std::to_string(high) + ".";
}

bool is_admissible_font_size(std::string_view size)
{
    if (size.empty()) return true;
    // Character test: only digits, and before the first digit at most one "+"
    // and at most one "-".
    bool digit_seen = false;
    bool plus_seen = false;
    bool minus_seen = false;
    for (const char c : size) {
        if (c >= '0' && c <= '9') {
            digit_seen = true;
        } else if (c == '+' && !digit_seen && !plus_seen) {
            plus_seen = true;
        } else if (c == '-' && !digit_seen && !minus_seen) {
            minus_seen = true;
        } else {
            // Any other character refuses the text, including a blank, a decimal point or a sign
            // after a digit.
            return false;
        }
    }
    // Range test, by the first character.
    const char first = size.front();
    if (first == '+' || first == '-') {
        const double step = number_read_from(size.substr(1));
        return step >= 0 && step <= 6;
    }
    // The first digit alone is not enough: "12" begins with 1 and is refused by the value test,
    // while "06" already fails here.
    if (first >= '1' && first <= '6') {
        const double value = number_read_from(size);
        return value >= 1 && value <= 6;
    }
    return false;
}

} // namespace velmora
