/*
 * Trims, scans and compares text in place: the returned views point into the caller's characters
 * and stay valid only as long as those do.
 */
#include "text_helpers.h"

#include "velm62/conversions.h"

#include <algorithm>
#include <climits>

namespace velm62 {

std::string_view trim_control_tail(std::string_view line)
{
    // Without the cast, bytes from 128 on would be negative where char is signed, and be cut off
    // as control characters.
    std::size_t end = line.size();
    while (end > 0 && static_cast<unsigned char>(line[end - 1]) < 32) --end;
    return line.substr(0, end);
}

std::string_view strip_leading_blanks(std::string_view line) { return line.substr(skip_blanks(line, 0)); }

std::string_view trim_space_tail(std::string_view line)
{
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') --end;
    return line.substr(0, end);
}

std::size_t skip_blanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    return pos;
}

int leading_whole_number(std::string_view text)
{
    std::size_t i = skip_blanks(text, 0);
    if (i < text.size() && text[i] == '+') ++i;
    // Capping after each digit keeps the next step in range, at most INT_MAX * 10 + 9, so longer
    // numbers stay at INT_MAX.
    long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min<long long>(number * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(number);
}

bool starts_with_ignoring_case(std::string_view line, std::size_t pos, std::string_view upper)
{
    // pos is checked first because the unsigned subtraction would wrap around for a pos past the
    // end.
    if (pos > line.size() || line.size() - pos < upper.size()) return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = line[pos + i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
    }
    return true;
}

std::string_view file_name_part(std::string_view path)
{
    const std::size_t last = path.find_last_of("\\/");
    // "a/b\c.txt" gives "c.txt"; a path that ends in a separator gives an empty name.
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

} // namespace velm62
