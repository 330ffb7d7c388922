/*
 * Converts between Windows-1252, UTF-8 and UTF-16 one code point at a time: decode and the UTF-16
 * reader produce the code points, append_code_point and append_utf8 write them.
 * input_text_as_windows1252 picks the reading, looking for UTF-16 marks before it tries UTF-8, and
 * hands over to the matching converter. with_references_as_characters later turns the references
 * append_code_point wrote back into characters, once the text is UTF-8. Nothing is shared between
 * calls except the constant table.
 */
#include "text/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {

namespace {

// The characters Windows-1252 puts at 0x80 to 0x9F (0 where it has none).
constexpr std::array<char32_t, 32> high_controls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Windows-1252 byte of a character, or -1 when it has none.
int windows1252_byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // Code 0 has already returned above, so the zeros that mark unassigned places never match.
    // U+20AC is found at index 0 and gives 0x80; U+0081 is not found and gives -1.
    for (std::size_t i = 0; i < high_controls.size(); ++i)
        if (high_controls[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void append_code_point(std::string& out, char32_t c)
{
    const int byte = windows1252_byte(c);
    if (byte >= 0)
        out += static_cast<char>(byte);
    else
        out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 if invalid.
std::size_t decode(std::string_view text, std::size_t i, char32_t& c)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only numbers beyond
    // 0x10FFFF, so neither range is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // Keeps byte(k) inside the text when a sequence is cut off at the end.
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (byte(k) & 0x3F);
    }
    // Indexed by length, the least value that needs that many bytes. E0 81 81 works out as 0x41,
    // below 0x800, and is refused as overlong; surrogates are refused too.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character of a numeric reference "&#N;" at text[i], and the
// reference's length; a length of 0 when none stands there.
std::size_t numeric_reference(std::string_view text, std::size_t i, char32_t& c)
{
    if (text.compare(i, 2, "&#") != 0) return 0;
    std::size_t end = i + 2;
    c = 0;
    // Seven digits hold every character number.
    while (end < text.size() && end - i < 9 && text[end] >= '0' && text[end] <= '9') c = c * 10 + (text[end++] - '0');
    // A number of more than seven digits also fails here, because the loop stops at a digit
    // instead of the semicolon. This keeps c from overflowing.
    if (end == i + 2 || end == text.size() || text[end] != ';') return 0;
    return end + 1 - i;
}

// Decodes UTF-16 after its byte-order mark; a lone surrogate or a last odd
// byte becomes the replacement character.
std::string utf16_as_windows1252(std::string_view text, bool little_endian)
{
    constexpr char32_t replacement_character = 0xFFFD;
    // Reads two bytes, so i + 1 must be within the text.
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(text[i]);
        const auto second = static_cast<unsigned char>(text[i + 1]);
        return static_cast<char32_t>(little_endian ? first | (second << 8) : (first << 8) | second);
    };
    std::string out;
    out.reserve(text.size() / 2);
    std::size_t i = 2;
    for (; i + 1 < text.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < text.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step then skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = replacement_character;
        }
        append_code_point(out, c);
    }
    // Only an odd last byte leaves i short of the end. Windows-1252 lacks U+FFFD, so it is written
    // as "&#65533;".
    if (i < text.size()) append_code_point(out, replacement_character);
    return out;
}

} // namespace

bool is_valid_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

Windows1252Text input_text_as_windows1252(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return {utf16_as_windows1252(text, text.front() == '\xFF'), true};
    const bool marked = text.starts_with("\xEF\xBB\xBF");
    if (marked) text.remove_prefix(3);
    const bool non_ascii =
        std::any_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    // Unmarked ASCII reads the same either way and is reported as not decoded; a marked text
    // counts as decoded even when it is all ASCII.
    if ((marked || non_ascii) && is_valid_utf8(text)) return {utf8_to_windows1252(text), true};
    // Not UTF-8 after all: the mark's bytes belong to the text.
    if (marked) return {"\xEF\xBB\xBF" + std::string(text), false};
    return {std::string(text), false};
}

std::string with_references_as_characters(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = numeric_reference(utf8, i, c);
        const bool a_character = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        // References to characters Windows-1252 has, such as "&#233;", stay as typed, and so do
        // those to its unassigned codes, which lie below 0x100. "&#10003;" becomes U+2713.
        if (length > 0 && a_character && windows1252_byte(c) < 0 && c >= 0x100) {
            append_utf8(out, c);
            i += length;
        } else {
            out += utf8[i++];
        }
    }
    return out;
}

std::string windows1252_to_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        // Zero means either no table entry or an unassigned code, and the byte's own number is
        // then used: 0x80 becomes U+20AC, 0x81 stays U+0081.
        const char32_t high = c >= 0x80 && c < 0xA0 ? high_controls[c - 0x80] : 0;
        append_utf8(out, high != 0 ? high : c);
    }
    return out;
}

std::string utf8_to_windows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decode(utf8, i, c);
        if (length == 0) {
            // Only one byte is passed through before decoding is tried again, so valid sequences
            // after a stray byte are still converted.
            out += utf8[i++];
        } else {
            append_code_point(out, c);
            i += length;
        }
    }
    return out;
}

} // namespace velmora
