/*
 * Settles per row and per cell what both page styles write: a setting row_sharing reports goes on
 * the row's tag, and the writers then leave it off the cells.
 */
#include "table/table_html_rules.h"

namespace velmora {

bool is_alignment(int index) { return index >= 1 && index <= 3; }

RowSharing row_sharing(const TableDesign& design, int row)
{
    const int cols = design.intNumCols;
    const TableCell& first = design.cell(row, 1);
    RowSharing shared{cols > 1, cols > 1, cols > 1};
    for (int c = 2; c <= cols; ++c) {
        const TableCell& cell = design.cell(row, c);
        // One differing cell turns a flag off for good: Align 2, 2, 3 gives false. Three unset
        // cells (0, 0, 0) still give true, so callers test the value too.
        shared.align = shared.align && cell.Align == first.Align;
        shared.valign = shared.valign && cell.VAlign == first.VAlign;
        shared.background = shared.background && cell.BackgroundColor == first.BackgroundColor;
    }
    return shared;
}

std::optional<int> cell_text_colour(const TableCell& cell, const TableOptions& options)
{
    // A tab or line break counts as text here.
    const bool has_text = cell.Content.find_first_not_of(' ') != std::string::npos;
    if (!has_text) return std::nullopt;
    if (cell.has_own_colours()) return cell.TextColor;
    if (options.use_table_colours) return options.text_colour;
    return std::nullopt;
}

std::string table_title(const TableDesign& design)
{
    return "Table of " + std::to_string(design.intNumRows) + " rows and " + std::to_string(design.intNumCols) +
           " columns.";
}

} // namespace velmora
