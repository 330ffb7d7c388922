// The two character tables: what each character becomes in HTML.
#pragma once

#include "markers.h"

#include <array>
#include <string>
#include <string_view>

namespace velm62 {

// No replacement in the text table is longer than this.
inline constexpr std::size_t longest_text_table_entry = 8;

// The text table's replacements for the bytes, and for the markers; empty
// where the character passes through unchanged.
extern const std::array<std::string_view, 256> text_table;
extern const std::array<std::string_view, 6> marker_texts;

// Whether the text table leaves a byte as it is.
extern const std::array<bool, 256> text_table_keeps;

// The text table's replacement for a byte (0 to 255) or a marker.
inline std::string_view text_table_entry(char16_t c)
{
    if (c < 256) return text_table[c];
    return is_marker(c) ? marker_texts[c - em_dash_marker] : std::string_view{};
}

// The Windows-1252 byte that stands for a character, or -1 when Windows-1252
// has none (the five bytes it leaves unassigned stand for no character).
int windows1252_byte(char32_t c);

// The character a Windows-1252 byte stands for; an unassigned byte gives the
// control character of the same number.
char32_t windows1252_character(unsigned char byte);

// The code table's replacement for a byte (& < > "); empty for any other.
constexpr std::string_view code_table_entry(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return {};
    }
}

} // namespace velm62
