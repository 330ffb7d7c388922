// The one-sentence outcome of a tool run, as shown in the tool's result label
// (and printed by the command-line front end).
#pragma once

#include <string>

namespace velmora {

// The sentence for a file that cannot be opened: -1 the input, -2 the output.
// Empty for any other code.
std::string file_error_caption(int code);

// The HTML Template tool's sentence for a result code of txt2h.
std::string template_result_caption(int code);

// The Text to HTML tool's sentence for a result code of txt2h.
std::string text_to_html_result_caption(int code);

// The Code to HTML tool's sentence for a result code of c2h.
std::string code_to_html_result_caption(int code);

// The Data to List tool's sentence for a result of datalist (items written,
// or -1, -2).
std::string list_result_caption(int result, bool ordered);

// The Data to Table tool's sentence for a table of rows and columns, or for
// a code of -1 or -2.
std::string table_result_caption(int code, int rows, int columns);

// The rows and columns packed into a result of reg_tbl (rows x 100 + columns).
struct PackedTableSize {
    int rows;
    int columns;
};
PackedTableSize unpack_table_size(int result);

} // namespace velmora
