#include "text/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace velmora {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

double radix_number(std::string_view text, int radix)
{
    double value = 0;
    for (const char c : text) {
        int digit = -1;
        if (is_digit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double number_read_from(std::string_view typed)
{
    // Blanks, tabs and line feeds count nowhere: "1 2" reads as 12.
    std::string kept;
    kept.reserve(typed.size());
    for (const char c : typed) {
        if (c != ' ' && c != '\t' && c != '\n') kept += c;
    }
    std::string_view text = kept;
    if (text.size() > 1 && text[0] == '&') {
        if (text[1] == 'H' || text[1] == 'h') return radix_number(text.substr(2), 16);
        if (text[1] == 'O' || text[1] == 'o') return radix_number(text.substr(2), 8);
        return 0;
    }

    // The longest beginning that reads as a number, in the form strtod knows.
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    for (; i < text.size() && is_digit(text[i]); ++i, digits = true) number += text[i];
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && is_digit(text[i]); ++i, digits = true) number += text[i];
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) exponent += text[k++];
        if (k < text.size() && is_digit(text[k])) {
            for (; k < text.size() && is_digit(text[k]); ++k) exponent += text[k];
            number += exponent;
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

long long rounded_half_to_even(double value)
{
    // llrint is undefined beyond the range of long long, so the ends are
    // handled here: beyond them the nearest end, NaN gives 0. 2^63 itself is
    // the first double too large; -2^63 still fits.
    constexpr double two_to_63 = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= two_to_63) return std::numeric_limits<long long>::max();
    if (value < -two_to_63) return std::numeric_limits<long long>::min();
    // The default rounding mode rounds a half to the even neighbour.
    return std::llrint(value);
}

} // namespace velmora
