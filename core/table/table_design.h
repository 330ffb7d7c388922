// The Table Creator's design: the size of the table and its 20 x 20 cell
// records with their spans, and the operations that keep the spans sound.
// Plain C++, shared by the desktop program and the command line.
#pragma once

#include "table/table_options.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

// A cell colour field holding this value means "no colour of its own".
inline constexpr int no_cell_colour = 2147483647;
// The largest table: 20 rows by 20 columns.
inline constexpr int grid_limit = 20;

// One cell of the grid. Texts are UTF-8.
struct TableCell {
    int RowSpan = 1; // 0 marks a covered cell
    int ColSpan = 1; // 0 marks a covered cell
    int TextColor = no_cell_colour;
    int BackgroundColor = no_cell_colour;
    std::string Content;
    // Where the cell was last drawn, in grid pixels (for the click test).
    int Top = 0;
    int Left = 0;
    int Bottom = -1;
    int Right = -1;
    int OwnerRow = 0;
    int OwnerCol = 0;
    int Align = 0;  // 0 to 3: " ", "left", "center", "right"
    int VAlign = 0; // 0 to 3: " ", "top", "middle", "bottom"
    int Width = not_specified;
    int WidthInPixels = 1; // 0: percent
    std::string FontFace;
    std::string FontSize;
    int Height = not_specified;
    int HeightInPixels = 1;

    bool has_own_colours() const { return TextColor != no_cell_colour; }
    bool is_visible() const { return RowSpan > 0 && ColSpan > 0; }

    // The same record: every field but the drawn rectangle, which says where
    // the grid last put the cell, not what the cell is.
    bool operator==(const TableCell& other) const;
};

struct CellPosition {
    int row = 0;
    int col = 0;
    bool operator==(const CellPosition&) const = default;
};

// Which settings a copy takes from its source cell.
struct CopiedSettings {
    bool font = false;
    bool content = false;
    bool colours = false;
    bool alignment = false;
    bool width = false;
    bool height = false;
};

// Where a copy goes.
enum class CopyTarget { one_cell, row, column, table };

// The names of the alignment indices 0 to 3; index 0, a single blank, means
// not specified. An index outside 0 to 3 has the name of index 0.
const char* horizontal_alignment_name(int index);
const char* vertical_alignment_name(int index);

class TableDesign {
public:
    TableDesign();

    // The current size, 1 to 20 each; the Table Creator's size lists set it.
    int intNumRows = 6;
    int intNumCols = 6;

    // Cells(r, c). The table's cells are rows and columns 1 to 20; row and
    // column 0 exist too and only ever hold start values. A position beyond
    // 0 to 20 is refused with std::out_of_range.
    TableCell& cell(int r, int c);
    const TableCell& cell(int r, int c) const;

    // The start state: 6 x 6, every cell of the grid with its start values.
    void reset_all();
    void ResetCell(int r, int c);

    // Takes the new size (clamped to 1 to 20) and adapts the cells to it:
    // cells outside it get their start values, spans are cut to fit.
    void FitCellsToGrid(int rows, int cols);

    // With markers on, every empty visible cell gets its place marker; with
    // markers off, every visible cell holding a marker is emptied.
    void ApplyPlaceMarkers(bool markers_on);

    static std::string PlaceMarkerText(int r, int c);
    // Whether the content of (r, c) has the form of a place marker of a
    // position inside the current size.
    bool IsPlaceMarker(int r, int c) const;

    // The owner of a cell: the cell whose span covers it, or the cell itself.
    // An owner outside the grid (a damaged design) counts as the cell itself.
    CellPosition owner_of(int r, int c) const;

    // The admission test for giving (row, col) the spans proposed: the
    // owner of the first span in the way, row by row, or nothing when the
    // proposal fits.
    std::optional<CellPosition> span_conflict(int row, int col, int row_span, int col_span) const;

    // Gives (r0, c0) new spans: cells of the new rectangle become covered by
    // it, cells only of its old rectangle are freed with their old settings.
    // The new spans are held between 1 and the grid's edge; a cell of the old
    // rectangle covered by another owner is left alone. A position outside
    // rows and columns 1 to 20 is refused with std::out_of_range.
    void change_span(int r0, int c0, int row_span, int col_span);

    // Copies the chosen settings of the source to the targets' visible cells.
    // With CopyTarget::table the colours become the table's, so the targets
    // lose their own; the caller moves the source's colours to the table.
    // to names the target of CopyTarget::one_cell; a target outside the
    // current size is not copied to.
    void copy_cell(CellPosition source, const CopiedSettings& settings, CopyTarget target, CellPosition to);

    // Whether the size is 1 to 20 each and the cells inside it keep the span
    // and alignment rules: a visible cell is its own owner, its span stays in
    // the table and every other cell of its rectangle is covered by it; a
    // covered cell (both spans 0) lies in the rectangle of its owner; spans
    // are never negative or 0 on one side only; alignments are 0 to 3.
    bool is_sound() const;

    // The same size and the same records in every cell of the grid, inside
    // the table or not.
    bool operator==(const TableDesign&) const = default;

private:
    std::array<std::array<TableCell, grid_limit + 1>, grid_limit + 1> cells_;
};

} // namespace velmora
