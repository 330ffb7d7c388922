/*
 * Converts whole texts between UTF-8, UTF-16 and Windows-1252. The conversions walk the text one
 * character at a time, and two small appenders write each character in the target encoding. The
 * input reader looks for a byte-order mark first, then tests for valid UTF-8, and otherwise keeps
 * the bytes as they came.
 */
#include "encoding/windows1252.h"

#include "encoding/unicode.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

void append_code_point(std::string& out, char32_t c)
{
    const int byte = windows1252_byte(c);
    if (byte >= 0)
        out += static_cast<char>(byte);
    else
        out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
}

void append_utf8(std::string& out, char32_t c)
{
    char bytes[4];
    out.append(bytes, encode_utf8(c, bytes));
}

// The character of a numeric reference "&#N;" at text[i], and the
// reference's length; a length of 0 when none stands there.
std::size_t numeric_reference(std::string_view text, std::size_t i, char32_t& c)
{
    // i must not lie past the end of text, or compare throws; the caller's loop keeps it below the
    // size.
    if (text.compare(i, 2, "&#") != 0) return 0;
    std::size_t end = i + 2;
    c = 0;
    // Seven digits hold every character number.
    while (end < text.size() && end - i < 9 && text[end] >= '0' && text[end] <= '9') c = c * 10 + (text[end++] - '0');
    // The limit of 9 counts the "&#" too, which leaves seven digits, so c cannot overflow. An
    // eighth digit stands where the semicolon must be, and the reference is refused.
    if (end == i + 2 || end == text.size() || text[end] != ';') return 0;
    return end + 1 - i;
}

// Decodes UTF-16 after its byte-order mark.
std::string utf16_as_windows1252(std::string_view text, bool little_endian)
{
    std::string out;
    out.reserve(text.size() / 2);
    // Starts behind the two bytes of the mark.
    for (std::size_t i = 2; i < text.size();) {
        const DecodedCharacter d = decode_utf16(text.data() + i, text.size() - i, little_endian);
        append_code_point(out, d.c);
        i += d.length;
    }
    return out;
}

} // namespace

Windows1252Text input_text_as_windows1252(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return {utf16_as_windows1252(text, text.front() == '\xFF'), true};
    const bool marked = text.starts_with("\xEF\xBB\xBF");
    if (marked) text.remove_prefix(3);
    // Plain ASCII without a mark reads the same either way, so it is copied and not reported as
    // decoded.
    const bool non_ascii =
        std::any_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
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
        // "&#10003;" becomes its three UTF-8 bytes. "&#8364;" stays, since Windows-1252 has the
        // euro sign at 0x80, and "&#129;" stays because it is below 0x100.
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
    for (const char byte : text) append_utf8(out, windows1252_character(static_cast<unsigned char>(byte)));
    return out;
}

std::string utf8_to_windows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedCharacter d = decode_utf8(utf8.data() + i, utf8.size() - i);
        if (d.length == 0) {
            // Only one byte is passed on, so decoding resumes at the very next one.
            out += utf8[i++];
        } else {
            append_code_point(out, d.c);
            i += d.length;
        }
    }
    return out;
}

} // namespace velmora
