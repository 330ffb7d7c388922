// Small text operations shared by the converters.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>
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

// Whether the text at pos reads upper (upper-case ASCII) in any mix of upper
// and lower case.
bool starts_with_ignoring_case(std::string_view line, std::size_t pos, std::string_view upper);

// 16 bytes handled together: GCC and Clang compile operations on it to vector
// instructions on every target; a comparison gives 0xFF where it holds.
using ByteBlock = unsigned char __attribute__((vector_size(16)));

inline ByteBlock load_block(const char* bytes)
{
    ByteBlock block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// Whether any byte of the block is not 0.
inline bool any_set(ByteBlock block)
{
    unsigned long long halves[2];
    std::memcpy(halves, &block, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The bits set in any byte of the block.
inline unsigned char any_of_bytes(ByteBlock block)
{
    unsigned long long halves[2];
    std::memcpy(halves, &block, sizeof halves);
    unsigned long long bits = halves[0] | halves[1];
    bits |= bits >> 32;
    bits |= bits >> 16;
    bits |= bits >> 8;
    return static_cast<unsigned char>(bits);
}

// Where the first byte that is not 0 stands in a block that holds one.
inline std::size_t first_set_byte(ByteBlock block)
{
    unsigned long long halves[2];
    std::memcpy(halves, &block, sizeof halves);
    const auto first_in = [](unsigned long long half) {
        if constexpr (std::endian::native == std::endian::little)
            return static_cast<std::size_t>(std::countr_zero(half)) / 8;
        else
            return static_cast<std::size_t>(std::countl_zero(half)) / 8;
    };
    return halves[0] != 0 ? first_in(halves[0]) : 8 + first_in(halves[1]);
}

// 0 in the first count bytes (at most 16), 0xFF in the others.
inline ByteBlock bytes_from(std::size_t count)
{
    static constexpr unsigned char zeros_then_ones[32] = {
        0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteBlock block;
    std::memcpy(&block, zeros_then_ones + 16 - count, sizeof block);
    return block;
}

// 0xFF where the block holds c, else 0.
inline ByteBlock matches(ByteBlock block, unsigned char c) { return reinterpret_cast<ByteBlock>(block == c); }

// How many bytes from pos on come before the first byte that stops a run.
// stops_in gives 0xFF for each byte of a block that stops it, stops for one
// byte; stops_in may also stop at bytes that stops passes, so a run may end
// early but never late. Blocks of 16 bytes are tested at once; the last
// block of the line overlaps the one before it.
template <class StopsIn, class Stops>
std::size_t run_without(std::string_view line, std::size_t pos, StopsIn stops_in, Stops stops)
{
    constexpr std::size_t block = sizeof(ByteBlock);
    std::size_t at = pos;
    for (; at + block <= line.size(); at += block) {
        const ByteBlock found = stops_in(load_block(line.data() + at));
        if (any_set(found)) return at + first_set_byte(found) - pos;
    }
    if (at < line.size() && line.size() >= block) {
        const std::size_t last = line.size() - block;
        const ByteBlock found = stops_in(load_block(line.data() + last)) & bytes_from(at - last);
        return (any_set(found) ? last + first_set_byte(found) : line.size()) - pos;
    }
    while (at < line.size() && !stops(line[at])) ++at;
    return at - pos;
}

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
