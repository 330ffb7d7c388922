// The two character tables: what each character becomes in HTML.
#pragma once

#include <string>
#include <string_view>

namespace velm62 {

// The text table's replacement for a byte (0 to 255) or a marker; empty when
// the character passes through unchanged.
std::string_view text_table_entry(char16_t c);

// The code table's replacement for a byte (& < > "); empty for any other.
std::string_view code_table_entry(char c);

// Appends the line to out with the code table applied.
void apply_code_table(std::string_view line, std::string& out);

} // namespace velm62
