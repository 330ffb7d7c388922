// Checks of option values that the desktop program makes in its dialogs:
// colours and table sizes. Each refuses a value with a message that names
// what the option accepts.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace velmora::cli {

// "#" and six hexadecimal digits; the digits become upper case.
CLI::Validator colour_text();

// A whole number from low through high, or "none".
CLI::Validator number_or_none(int low, int high);

// A table width: N pixels (50 through 1000), N% (5 through 100), or "none".
CLI::Validator table_width();

// A value number_or_none has accepted: the number, or -1 for "none".
int read_number_or_none(const std::string& value);

struct TableWidth {
    int width;  // -1 for none
    bool in_pixels;
};

// A value table_width has accepted.
TableWidth read_table_width(const std::string& value);

} // namespace velmora::cli
