// The two character tables: what each character becomes in HTML.
#pragma once

#include "markers.h"

#include <array>
#include <string>
#include <string_view>

namespace velm62 {

// No replacement in the text table is longer than this.
inline constexpr std::size_t longest_text_table_entry = 8;

// The forms of the text table. classic is the table as the plain txt2h
// writes it; mended writes "\xBA" and "\xEF" as "&ordm;" and "&iuml;", the
// characters they are, where classic has "&deg;" and "'"; utf8, for UTF-8
// pages, is mended and also leaves the ellipsis and the em dash as
// themselves (classic writes "..." and "&#151;", a reference to a C1
// control code), the em dash marker becoming the em dash.
enum class TextTableForm { classic, mended, utf8 };

struct TextTable {
    // The replacements for the bytes and for the markers; empty where the
    // character passes unchanged.
    std::array<std::string_view, 256> bytes{};
    std::array<std::string_view, 6> markers{};
    // Whether the table leaves a byte as it is.
    std::array<bool, 256> keeps{};

    // The replacement for a byte (0 to 255) or a marker.
    std::string_view entry(char16_t c) const
    {
        if (c < 256) return bytes[c];
        return is_marker(c) ? markers[c - em_dash_marker] : std::string_view{};
    }
};

const TextTable& text_table(TextTableForm form);

// The classic table's replacement for a byte (0 to 255) or a marker.
inline std::string_view text_table_entry(char16_t c) { return text_table(TextTableForm::classic).entry(c); }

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
