// The one-sentence outcome of a tool run, as shown in the tool's result label
// (and printed by the command-line front end), and whether the run left a
// page to view.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The conversions of the library, as the tools that call them count their
// results.
enum class Converter { html_template, text_to_html, code_to_html, data_to_list, data_to_table };

// Whether a result of the converter's library call left a page to view: the
// HTML template and Text to HTML count a header or footer that could not be
// opened as a failure, Data to List a list without items. The failures of
// the "_ex" functions (a file not read, too many fields, an option out of
// range) leave none.
bool made_page(Converter converter, int result);

// The sentence for a failure that every tool words alike: a file that cannot
// be opened (VELM62_INPUT_NOT_OPENED, VELM62_OUTPUT_NOT_OPENED) or read
// (VELM62_INPUT_NOT_READ, VELM62_HEADER_NOT_READ, VELM62_FOOTER_NOT_READ),
// and VELM62_PARAMETER_OUT_OF_RANGE. Empty for any other code.
std::string file_error_caption(int code);

// The HTML Template tool's sentence for a result code of txt2h.
std::string template_result_caption(int code);

// The Text to HTML tool's sentence for a result code of txt2h.
std::string text_to_html_result_caption(int code);

// The Code to HTML tool's sentence for a result code of c2h.
std::string code_to_html_result_caption(int code);

// The Data to List tool's sentence for a result of datalist (items written,
// or a failure).
std::string list_result_caption(int result, bool ordered);

// The Data to Table tool's sentence for a table of rows and columns, or for
// a failure code.
std::string table_result_caption(int code, int rows, int columns);

// The sentence for VELM62_TOO_MANY_FIELDS, naming the line on which the
// record begins (0 when it is not known).
std::string too_many_fields_caption(std::uint64_t line);

// The rows and columns packed into a result of reg_tbl (rows x 100 + columns).
struct PackedTableSize {
    int rows;
    int columns;
};
PackedTableSize unpack_table_size(int result);

} // namespace velmora
