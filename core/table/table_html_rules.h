// What both page styles of the table writer decide alike: which settings a
// row shares, the colour of a cell's text, the page title, and the two parts
// of the HTML that are written (and checked) one after the other.
#pragma once

#include "table/table_design.h"
#include "table/table_options.h"

#include <optional>
#include <string>

namespace velmora {

// The HTML of a table in two parts: the page and table start, then the rows
// and everything after them.
struct TableHtmlParts {
    std::string start;
    std::string rows;
};

// An alignment index that names an alignment (1 to 3).
bool is_alignment(int index);

// What every cell of a row shares, covered cells included, goes on the row
// instead; a row of one column shares nothing.
struct RowSharing {
    bool align = false;
    bool valign = false;
    bool background = false;
};
RowSharing row_sharing(const TableDesign& design, int row);

// The colour a cell's text is written in: its own, or the table's when the
// table colours are used; none for a cell of blanks, which shows no text.
std::optional<int> cell_text_colour(const TableCell& cell, const TableOptions& options);

// "Table of R rows and C columns."
std::string table_title(const TableDesign& design);

// What an empty cell holds, so that it is drawn.
inline constexpr const char* empty_cell_text = "&#160;";

} // namespace velmora
