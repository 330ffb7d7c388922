// Windows-1252, the 8-bit text the converters work on and the program writes
// into files: its one table, and the conversions of whole texts. A character
// that Windows-1252 cannot hold is written as an HTML numeric character
// reference ("&#8364;" style), so nothing is lost.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The characters of the bytes 0x80 to 0x9F, where Windows-1252 differs from
// Latin-1; 0 for the five bytes it leaves unassigned. Every other byte is the
// character of the same number.
inline constexpr std::array<char16_t, 32> windows1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Windows-1252 byte that stands for a character, or -1 when Windows-1252
// has none (the five bytes it leaves unassigned stand for no character).
inline int windows1252_byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    if (c < 0x100) return -1;
    for (std::size_t i = 0; i < windows1252_high.size(); ++i)
        if (windows1252_high[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// The character a Windows-1252 byte stands for; an unassigned byte gives the
// control character of the same number.
inline char32_t windows1252_character(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0) return byte;
    return windows1252_high[byte - 0x80] != 0 ? windows1252_high[byte - 0x80] : byte;
}

// Converts UTF-8 text to Windows-1252. Bytes that are not valid UTF-8 are
// taken to be Windows-1252 already and pass through unchanged.
std::string utf8_to_windows1252(std::string_view utf8);

// UTF-8 text as a UTF-8 page writes it: the numeric character references
// of characters that Windows-1252 lacks, as utf8_to_windows1252 writes them
// ("&#10003;"), become the characters again, so that text that went through
// Windows-1252 reads as it did; every other reference and byte stays.
std::string with_references_as_characters(std::string_view utf8);

// A whole text read as every input file is read: one that starts with a
// UTF-16 byte-order mark is UTF-16, one that is valid UTF-8 holding a
// non-ASCII character is UTF-8 (a byte-order mark dropped), any other is
// Windows-1252 already. Gives the text in Windows-1252, a character it lacks
// as its numeric reference (as utf8_to_windows1252 writes it), and whether
// the text was decoded from UTF-8 or UTF-16.
struct Windows1252Text {
    std::string bytes;
    bool decoded = false;
};
Windows1252Text input_text_as_windows1252(std::string_view text);

// Converts Windows-1252 text to UTF-8. The five codes Windows-1252 leaves
// unassigned become the control characters of the same number.
std::string windows1252_to_utf8(std::string_view text);

} // namespace velmora
