// Small text operations shared by the converters.
#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace velm62 {

// The line without the characters below code 32 at its end.
std::string_view trim_control_tail(std::string_view line);

// The line without its leading spaces and tabs.
std::string_view strip_leading_blanks(std::string_view line);

// The line without its trailing spaces (the space character only).
std::string_view trim_space_tail(std::string_view line);

// The first position at or after pos that holds neither a space nor a tab
// (the line's size when there is none).
std::size_t skip_blanks(std::string_view line, std::size_t pos);

// The whole number that begins the text after any blanks and an optional
// "+", at most INT_MAX; 0 when no digit follows.
int leading_whole_number(std::string_view text);

// The text after the last backslash or slash of a path, or the whole path.
std::string_view file_name_part(std::string_view path);

// Whether the text at pos reads upper (upper-case ASCII) in any mix of upper
// and lower case.
bool starts_with_ignoring_case(std::string_view line, std::size_t pos, std::string_view upper);

// Whether any character of the line satisfies pred. The loop has no early
// exit, so that the compiler can vectorize it: a cheap test of whether a rule
// can apply to a line at all.
template <class CharT, class Pred>
bool any_of_chars(std::basic_string_view<CharT> line, Pred pred)
{
    unsigned any = 0;
    for (const CharT c : line) any |= pred(c) ? 1U : 0U;
    return any != 0;
}

template <class CharT>
bool starts_with_at(std::basic_string_view<CharT> line, std::size_t pos, std::string_view ascii)
{
    if (pos > line.size() || line.size() - pos < ascii.size()) return false;
    for (std::size_t i = 0; i < ascii.size(); ++i)
        if (line[pos + i] != static_cast<CharT>(static_cast<unsigned char>(ascii[i]))) return false;
    return true;
}

// Replaces every occurrence of search by replacement, left to right. With a
// limit above 0 it stops, before the replacement, at the first one that would
// make the line longer than limit characters. Returns whether anything was
// replaced.
//
// The replacement shares no character with the search text (callers put a
// marker for a tag, spaces for a tab), so a replacement can never form a new
// occurrence with its neighbours: one forward pass gives the same line as
// searching again from the start after every replacement, in linear time.
template <class CharT>
bool replace_all(std::basic_string<CharT>& line, std::basic_string_view<CharT> search,
                 std::basic_string_view<CharT> replacement, std::size_t limit = 0)
{
    assert(!search.empty() && !replacement.empty());
    assert(replacement.find_first_of(search) == std::basic_string_view<CharT>::npos);
    std::size_t found = line.find(search);
    std::size_t length = line.size();
    if (found == std::basic_string<CharT>::npos) return false;
    if (limit > 0 && length - search.size() + replacement.size() > limit) return false;

    std::basic_string<CharT> result;
    result.reserve(line.size() + replacement.size());
    std::size_t copied = 0;
    do {
        result.append(line, copied, found - copied);
        result.append(replacement);
        length = length - search.size() + replacement.size();
        copied = found + search.size();
        found = line.find(search, copied);
    } while (found != std::basic_string<CharT>::npos &&
             !(limit > 0 && length - search.size() + replacement.size() > limit));
    result.append(line, copied, std::basic_string<CharT>::npos);
    line.swap(result);
    return true;
}

} // namespace velm62
