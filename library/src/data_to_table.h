// Data to Table: a file of delimited values becomes an HTML table.
#pragma once

#include "input_decoding.h"

#include <cstdint>
#include <string>

namespace velm62 {

struct DataToTableRequest {
    std::string input;
    std::string output;
    int separator = ',';     // character code of the value separator
    int padding_spaces = 0;  // non-breaking spaces on each side of a data cell
    bool add_wrapper = false;
    bool center_text = false;   // centre data cells that do not begin like a number
    bool center_table = false;
    std::string text_colour;        // "#RRGGBB" or ""
    std::string background_colour;  // "#RRGGBB" or ""
    int width = -1;                 // -1 for none
    bool width_in_pixels = true;    // else percent
    int border = -1;
    int cell_padding = -1;
    int cell_spacing = -1;
    InputEncoding encoding = InputEncoding::windows1252;  // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
    // Read as CSV (quoted fields, escaped text) rather than line by line with
    // backslash markers; with header_row the first record heads the table.
    bool csv = false;
    bool header_row = false;
};

struct TableSize {
    int rows = 0;
    int columns = 0;  // the most cells in any row
};

struct DataToTableResult {
    int code = 0;  // 0, or -1 input not opened, -2 output not opened, -8 input
                   // not read, -11 a CSV record of too many fields
    TableSize size;
    std::uint64_t line = 0;  // with -11: the line on which that record begins
};

DataToTableResult data_to_table(const DataToTableRequest& request);

} // namespace velm62
