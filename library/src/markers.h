// While a text line is converted it is held as 16-bit units: the input's
// bytes stay below 256 and these markers sit above them, so no input byte is
// ever taken for a marker.
#pragma once

namespace velm62 {

enum Marker : char16_t {
    em_dash_marker = 0x100,
    break_marker,     // <br>
    paragraph_marker, // <p>
    pre_marker,       // <pre>
    end_pre_marker,   // </pre>
    rule_marker,      // <hr>
};

constexpr bool is_marker(char16_t c) { return c >= em_dash_marker && c <= rule_marker; }

// The five markers that stand for tags (all but the em dash).
constexpr bool is_tag_marker(char16_t c) { return c >= break_marker && c <= rule_marker; }
constexpr bool is_tag_marker(char) { return false; }

} // namespace velm62
