// The conversions as C++ requests, for the programs built with the library
// (the command line) and its tests: the same conversions as the C functions
// of velm62.h, with every choice of theirs as a field. Not installed: the
// library's interface for other programs is velm62.h alone.
#pragma once

#include "encoding/page_encoding.h"
#include "velm62.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velm62 {

// How an input file is read.
enum class InputEncoding {
    windows1252, // every byte as it stands
    automatic,   // UTF-16 with its byte-order mark, or valid UTF-8 holding a
                 // non-ASCII character, else Windows-1252
    utf8,        // UTF-8; a byte that is not valid UTF-8 is read as Windows-1252
};

using velmora::PageEncoding;

// Text to HTML: a text file (a note, an e-mail) becomes an HTML page, or a
// page template is written.
struct TextToHtmlRequest {
    std::string title; // the standard head's page title: Windows-1252
                       // text in template mode, else a file name
    std::string input; // "" selects template mode
    std::string output;
    std::string header;                                  // "" for the standard head
    std::string footer;                                  // "" for the standard end
    std::string text_colour;                             // "#RRGGBB" or "" for the default
    std::string background_colour;                       // "#RRGGBB" or "" for the default
    InputEncoding encoding = InputEncoding::windows1252; // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
    // Mends what the specified bytes write wrong for a reader: "\xBA" and
    // "\xEF" as "&ordm;" and "&iuml;", every web address linked in the order
    // of its line and escaped once, and no "</blockquote>" in the standard
    // end after a custom header, which replaced the head that opened it.
    bool mended = false;
};

int text_to_html(const TextToHtmlRequest& request);

// Code to HTML: a program source file becomes a preformatted HTML page.
struct CodeToHtmlRequest {
    std::string input;
    std::string output;
    int margin_spaces = 0;                               // spaces before every line
    int spaces_per_tab = 0;                              // spaces in place of each tab
    InputEncoding encoding = InputEncoding::windows1252; // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
};

// 0 when the page was written, VELM62_INPUT_NOT_OPENED,
// VELM62_OUTPUT_NOT_OPENED or VELM62_INPUT_NOT_READ.
int code_to_html(const CodeToHtmlRequest& request);

// Data to List: an ordered or unordered HTML list, of items read from a file
// or generated blank.
// datalist's item_source and item_separation, by the header's names.
enum class ItemSource { blank = VELM62_ITEMS_BLANK, numbered = VELM62_ITEMS_NUMBERED, file = VELM62_ITEMS_FROM_FILE };
enum class ItemSeparation {
    lines = VELM62_SEPARATED_BY_LINES,
    blank_lines = VELM62_SEPARATED_BY_BLANK_LINES,
    numerals = VELM62_SEPARATED_BY_NUMERALS,
    asterisks = VELM62_SEPARATED_BY_ASTERISKS,
};

struct DataToListRequest {
    std::string input; // read only for items from a file
    std::string output;
    bool ordered = false;
    int list_style = VELM62_LIST_STYLE_NONE; // or a VELM62_LIST_ type for the list's kind
    ItemSource source = ItemSource::blank;
    int number_of_items = 0; // generated items
    int start_number = 1;    // first number of a generated ordered list
    ItemSeparation separation = ItemSeparation::lines;
    bool add_wrapper = false;
    bool center = false;
    InputEncoding encoding = InputEncoding::windows1252; // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
};

// The number of list items written, VELM62_INPUT_NOT_OPENED,
// VELM62_OUTPUT_NOT_OPENED or VELM62_INPUT_NOT_READ.
int data_to_list(const DataToListRequest& request);

// Data to Table: a file of delimited values becomes an HTML table.
struct DataToTableRequest {
    std::string input;
    std::string output;
    int separator = ',';    // character code of the value separator
    int padding_spaces = 0; // non-breaking spaces on each side of a data cell
    bool add_wrapper = false;
    bool center_text = false; // centre data cells that do not begin like a number
    bool center_table = false;
    std::string text_colour;       // "#RRGGBB" or ""
    std::string background_colour; // "#RRGGBB" or ""
    int width = VELM62_NOT_SPECIFIED;
    bool width_in_pixels = true; // else percent
    int border = VELM62_NOT_SPECIFIED;
    int cell_padding = VELM62_NOT_SPECIFIED;
    int cell_spacing = VELM62_NOT_SPECIFIED;
    InputEncoding encoding = InputEncoding::windows1252; // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
    // Read as CSV (quoted fields, escaped text) rather than line by line with
    // backslash markers; with header_row the first record heads the table.
    bool csv = false;
    bool header_row = false;
};

struct TableSize {
    int rows = 0;
    int columns = 0; // the most cells in any row
};

struct DataToTableResult {
    int code = 0; // 0, VELM62_INPUT_NOT_OPENED, VELM62_OUTPUT_NOT_OPENED,
                  // VELM62_INPUT_NOT_READ or VELM62_TOO_MANY_FIELDS
    TableSize size;
    std::uint64_t line = 0; // with VELM62_TOO_MANY_FIELDS: the line on which
                            // that record begins
};

DataToTableResult data_to_table(const DataToTableRequest& request);

// The text after the last backslash or slash of a path, or the whole path:
// the name a page gives the file it is made from.
std::string_view file_name_part(std::string_view path);

} // namespace velm62
