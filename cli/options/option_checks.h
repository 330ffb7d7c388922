// Checks of option values, made before anything is written: numbers,
// colours, table sizes, named choices and file names. Each refuses a value
// with a message that names what the option accepts; the help text shows
// the option's own value name instead.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <utility>
#include <vector>

namespace velmora::cli {

// A whole number from low to high in plain decimal digits ("010" is ten);
// the value is handed on without its leading zeros.
CLI::Validator whole_number(int low, int high);

// One of the names; the value becomes the number the name stands for.
CLI::Validator one_of(const std::vector<std::pair<std::string, int>>& names);

// A file or folder name: anything but empty.
CLI::Validator file_name();

// "#" and six hexadecimal digits; the digits become upper case.
CLI::Validator colour_text();

// A whole number from low to high, or "none".
CLI::Validator number_or_none(int low, int high);

// A table width: N pixels (50 to 1000), N% (5 to 100), or "none".
CLI::Validator table_width();

// A value number_or_none has accepted: the number, or VELM62_NOT_SPECIFIED
// for "none".
int read_number_or_none(const std::string& value);

struct TableWidth {
    int width; // VELM62_NOT_SPECIFIED for none
    bool in_pixels;
};

// A value table_width has accepted.
TableWidth read_table_width(const std::string& value);

} // namespace velmora::cli
