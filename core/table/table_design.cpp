/*
 * Keeps the table design as a fixed grid of cells in which an owner cell spans a rectangle and the
 * cells under it have spans of 0 and point back to it. Changing a span covers or frees cells
 * without touching their other settings. The conflict test is separate and belongs before a span
 * change, which does not refuse overlaps itself. Several functions clamp counts and spans, so that
 * a damaged design does not lead them outside the grid; is_sound tells whether a design keeps all
 * the rules.
 */
#include "table/table_design.h"

#include "text/number_text.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace velmora {

namespace {

// Entry 0, a blank, also answers for an index outside 0 to 3.
constexpr const char* horizontal_names[] = {" ", "left", "center", "right"};
constexpr const char* vertical_names[] = {" ", "top", "middle", "bottom"};

// Rows and columns count from 1 here, although the storage has a row 0 and a column 0 as well.
bool in_grid(long long index) { return index >= 1 && index <= grid_limit; }

// The last row or column of a span starting at first, in wide arithmetic so
// that a damaged span of any size cannot overflow.
long long last_of(int first, int span) { return static_cast<long long>(first) + span - 1; }

// The last index of a loop up to limit that stays inside the grid.
int grid_end(long long limit) { return static_cast<int>(std::clamp<long long>(limit, 0, grid_limit)); }

// Leading and trailing spaces removed, as the Table Creator trims contents.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // The early return matters: with a non-blank character found, the search from the end cannot
    // fail.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t decimal_digits(long long value)
{
    std::size_t digits = 1;
    // One digit is counted before the loop, so 0 to 9 give 1, and 10 gives 2.
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

} // namespace

bool TableCell::operator==(const TableCell& other) const
{
    // Ties references to the fields, so nothing is copied. A field missing from this list would
    // not count in comparisons.
    const auto record = [](const TableCell& x) {
        return std::tie(x.RowSpan, x.ColSpan, x.TextColor, x.BackgroundColor, x.Content, x.OwnerRow, x.OwnerCol,
                        x.Align, x.VAlign, x.Width, x.WidthInPixels, x.FontFace, x.FontSize, x.Height,
                        x.HeightInPixels);
    };
    return record(*this) == record(other);
}

const char* horizontal_alignment_name(int index)
{
    return index >= 0 && index <= 3 ? horizontal_names[index] : horizontal_names[0];
}

const char* vertical_alignment_name(int index)
{
    return index >= 0 && index <= 3 ? vertical_names[index] : vertical_names[0];
}

TableDesign::TableDesign() { reset_all(); }

TableCell& TableDesign::cell(int r, int c)
{
    // Index 0 is accepted, unlike in in_grid. The test comes before the casts, which would turn a
    // negative index into a huge one.
    if (r < 0 || r > grid_limit || c < 0 || c > grid_limit) throw std::out_of_range("cell outside the grid");
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

const TableCell& TableDesign::cell(int r, int c) const
{
    if (r < 0 || r > grid_limit || c < 0 || c > grid_limit) throw std::out_of_range("cell outside the grid");
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void TableDesign::reset_all()
{
    intNumRows = 6;
    intNumCols = 6;
    for (int r = 0; r <= grid_limit; ++r) {
        for (int c = 0; c <= grid_limit; ++c) ResetCell(r, c);
    }
}

void TableDesign::ResetCell(int r, int c)
{
    TableCell& x = cell(r, c);
    x.RowSpan = 1;
    x.ColSpan = 1;
    x.TextColor = no_cell_colour;
    x.BackgroundColor = no_cell_colour;
    x.Content.clear();
    // A fresh cell is its own owner, as is_sound demands of a visible cell.
    x.OwnerRow = r;
    x.OwnerCol = c;
    x.Align = 0;
    x.VAlign = 0;
    x.Width = -1;
    x.WidthInPixels = 1;
    x.FontFace.clear();
    x.FontSize.clear();
    x.Height = -1;
    x.HeightInPixels = 1;
}

void TableDesign::FitCellsToGrid(int rows, int cols)
{
    // Held within the grid first, since the loops below compare with these counts.
    intNumRows = std::clamp(rows, 1, grid_limit);
    intNumCols = std::clamp(cols, 1, grid_limit);
    for (int r = 1; r <= grid_limit; ++r) {
        for (int c = 1; c <= grid_limit; ++c) {
            if (r > intNumRows || c > intNumCols) {
                // Cells outside the new size lose their settings, so enlarging the table later
                // brings back blank cells.
                ResetCell(r, c);
                continue;
            }
            // Spans are cut at the table's edge; covered cells (spans 0) never
            // reach past it.
            TableCell& x = cell(r, c);
            // With 6 rows, a cell in row 5 that spans 4 is cut to 6 - 5 + 1 = 2.
            if (x.RowSpan > intNumRows - r + 1) x.RowSpan = intNumRows - r + 1;
            if (x.ColSpan > intNumCols - c + 1) x.ColSpan = intNumCols - c + 1;
        }
    }
}

void TableDesign::ApplyPlaceMarkers(bool markers_on)
{
    const int rows = grid_end(intNumRows);
    const int cols = grid_end(intNumCols);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            TableCell& x = cell(r, c);
            // A covered cell is skipped, so its hidden content survives until it is freed.
            if (x.RowSpan <= 0) continue;
            if (markers_on) {
                // Only blank cells get a marker; content already there is never overwritten.
                if (trimmed(x.Content).empty()) x.Content = PlaceMarkerText(r, c);
            } else if (IsPlaceMarker(r, c)) {
                // Any marker that names a place in the table is cleared, even one standing in
                // another cell, such as "R2C3" in the first.
                x.Content.clear();
            }
        }
    }
}

std::string TableDesign::PlaceMarkerText(int r, int c) { return "R" + std::to_string(r) + "C" + std::to_string(c); }

bool TableDesign::IsPlaceMarker(int r, int c) const
{
    const std::string_view s = trimmed(cell(r, c).Content);
    if (s.empty() || s[0] != 'R') return false;
    const long long n = rounded_half_to_even(number_read_from(s.substr(1)));
    if (n < 1 || n > intNumRows) return false;
    // The "C" stands 3rd or 4th: after one or two characters of the row.
    const std::size_t c_index = s.find('C');
    // In "R1C2" the C has index 2, in "R12C3" index 3.
    if (c_index != 2 && c_index != 3) return false;
    const long long m = rounded_half_to_even(number_read_from(s.substr(c_index + 1)));
    if (m < 1 || m > intNumCols) return false;
    // The length must match exactly: "R12C3" has 3 + 1 + 1 = 5 characters and is a marker, while
    // "R1C2x" has one too many and counts as ordinary text.
    return s.size() == c_index + 1 + decimal_digits(m);
}

CellPosition TableDesign::owner_of(int r, int c) const
{
    const TableCell& x = cell(r, c);
    // An owner outside the grid is ignored and the cell stands for itself, so that looking up the
    // result cannot throw.
    if (in_grid(x.OwnerRow) && in_grid(x.OwnerCol)) return {x.OwnerRow, x.OwnerCol};
    return {r, c};
}

std::optional<CellPosition> TableDesign::span_conflict(int row, int col, int row_span, int col_span) const
{
    // The proposal's last row and column are kept unclamped for the comparisons; only the loops
    // are held to the grid.
    const long long last_row = last_of(row, row_span);
    const long long last_col = last_of(col, col_span);
    const CellPosition current{row, col};
    // Only the part of the proposal inside the grid has cells to test.
    for (int r = std::max(row, 1); r <= grid_end(last_row); ++r) {
        for (int c = std::max(col, 1); c <= grid_end(last_col); ++c) {
            const CellPosition owner = owner_of(r, c);
            // Cells that already belong to the changing cell never conflict.
            if (owner == current) continue;
            const TableCell& span = cell(owner.row, owner.col);
            // Another owner's rectangle may be swallowed whole but not cut. For a 2 x 2 proposal
            // at (1, 1), an owner at (2, 2) spanning 2 columns ends in column 3, past column 2,
            // and is returned as the conflict.
            if (last_of(owner.row, span.RowSpan) > last_row || owner.row < row ||
                last_of(owner.col, span.ColSpan) > last_col || owner.col < col) {
                return owner;
            }
        }
    }
    return std::nullopt;
}

void TableDesign::change_span(int r0, int c0, int row_span, int col_span)
{
    // Must come before the clamps below: they need a start within the grid, or their upper bound
    // could fall under 1.
    if (!in_grid(r0) || !in_grid(c0)) throw std::out_of_range("span of a cell outside the grid");
    TableCell& owner = cell(r0, c0);
    // The old rectangle as it is, spans below 1 counting as 1; the new one
    // held within the grid.
    const int old_last_row = grid_end(last_of(r0, std::max(owner.RowSpan, 1)));
    const int old_last_col = grid_end(last_of(c0, std::max(owner.ColSpan, 1)));
    // Limited by the grid, not by the table's present size, so a span may reach past the table
    // until FitCellsToGrid cuts it.
    const int new_row_span = std::clamp(row_span, 1, grid_limit - r0 + 1);
    const int new_col_span = std::clamp(col_span, 1, grid_limit - c0 + 1);
    const int new_last_row = r0 + new_row_span - 1;
    const int new_last_col = c0 + new_col_span - 1;

    // Walks the box around the old and new rectangles. Going from 1 x 3 to 2 x 1 at (2, 2) visits
    // rows 2 to 3 and columns 2 to 4: (3, 2) is covered, (2, 3) and (2, 4) are freed, and (3, 3)
    // and (3, 4) lie in neither rectangle and stay.
    for (int r = r0; r <= std::max(old_last_row, new_last_row); ++r) {
        for (int c = c0; c <= std::max(old_last_col, new_last_col); ++c) {
            if (r == r0 && c == c0) continue;
            TableCell& x = cell(r, c);
            if (r <= new_last_row && c <= new_last_col) {
                // Only spans and owner change; content, colours and sizes wait in the covered
                // cell. An owner swallowed here loses its spans, so cells it covered beyond the
                // new rectangle would still point to it. This is why span_conflict has to be asked
                // first.
                x.RowSpan = 0;
                x.ColSpan = 0;
                x.OwnerRow = r0;
                x.OwnerCol = c0;
            } else if (r <= old_last_row && c <= old_last_col && x.RowSpan <= 0 && x.OwnerRow == r0 &&
                       x.OwnerCol == c0) {
                // Freed with the settings it had before it was covered. A cell
                // of the old rectangle that is visible or covered by another
                // owner (a damaged design) stays as it is.
                x.RowSpan = 1;
                x.ColSpan = 1;
                x.OwnerRow = r;
                x.OwnerCol = c;
            }
        }
    }
    owner.RowSpan = new_row_span;
    owner.ColSpan = new_col_span;
}

void TableDesign::copy_cell(CellPosition source, const CopiedSettings& settings, CopyTarget target, CellPosition to)
{
    // A copy, not a reference: a row, column or table target includes the source itself, and
    // copying to the table clears its colours.
    const TableCell from = cell(source.row, source.col);
    const bool content_is_marker = IsPlaceMarker(source.row, source.col);
    const int rows = grid_end(intNumRows);
    const int cols = grid_end(intNumCols);

    auto copy_to = [&](int r, int c) {
        TableCell& x = cell(r, c);
        if (x.RowSpan <= 0) return;
        if (settings.font) {
            x.FontFace = from.FontFace;
            x.FontSize = from.FontSize;
        }
        // A marker names the place of its own cell and would be wrong in another, so the target
        // keeps its content.
        if (settings.content && !content_is_marker) x.Content = from.Content;
        if (settings.alignment) {
            x.Align = from.Align;
            x.VAlign = from.VAlign;
        }
        if (settings.width) {
            x.Width = from.Width;
            x.WidthInPixels = from.WidthInPixels;
        }
        if (settings.height) {
            x.Height = from.Height;
            x.HeightInPixels = from.HeightInPixels;
        }
        if (settings.colours) {
            // Copied to the whole table, the colours have become the table's.
            x.TextColor = target == CopyTarget::table ? no_cell_colour : from.TextColor;
            x.BackgroundColor = target == CopyTarget::table ? no_cell_colour : from.BackgroundColor;
        }
    };

    switch (target) {
    case CopyTarget::one_cell:
        // Only this target uses the position in to; a position outside the table is passed over
        // silently.
        if (to.row >= 1 && to.row <= rows && to.col >= 1 && to.col <= cols) copy_to(to.row, to.col);
        break;
    case CopyTarget::row:
        if (source.row >= 1 && source.row <= rows) {
            for (int c = 1; c <= cols; ++c) copy_to(source.row, c);
        }
        break;
    case CopyTarget::column:
        if (source.col >= 1 && source.col <= cols) {
            for (int r = 1; r <= rows; ++r) copy_to(r, source.col);
        }
        break;
    case CopyTarget::table:
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) copy_to(r, c);
        }
        break;
    }
}

bool TableDesign::is_sound() const
{
    if (!in_grid(intNumRows) || !in_grid(intNumCols)) return false;
    // Takes wide numbers, so that the unnarrowed results of last_of can be tested directly.
    const auto inside = [&](long long r, long long c) {
        return r >= 1 && r <= intNumRows && c >= 1 && c <= intNumCols;
    };
    for (int r = 1; r <= intNumRows; ++r) {
        for (int c = 1; c <= intNumCols; ++c) {
            const TableCell& x = cell(r, c);
            if (x.Align < 0 || x.Align > 3 || x.VAlign < 0 || x.VAlign > 3) return false;
            // Spans are both 0 (covered) or both positive (visible); a mixture is refused.
            if (x.RowSpan < 0 || x.ColSpan < 0 || (x.RowSpan == 0) != (x.ColSpan == 0)) return false;
            if (x.RowSpan == 0) {
                // Covered: the owner is a visible cell whose rectangle holds
                // this one.
                if (!inside(x.OwnerRow, x.OwnerCol)) return false;
                // Looked up only after the inside test, which keeps cell from throwing.
                const TableCell& owner = cell(x.OwnerRow, x.OwnerCol);
                if (!owner.is_visible() || r < x.OwnerRow || c < x.OwnerCol || r > last_of(x.OwnerRow, owner.RowSpan) ||
                    c > last_of(x.OwnerCol, owner.ColSpan)) {
                    return false;
                }
                continue;
            }
            // Visible: its own owner, its rectangle inside the table and made
            // of cells it covers, so two rectangles never overlap.
            if (x.OwnerRow != r || x.OwnerCol != c) return false;
            // Must precede the loops: it bounds the rectangle, so their sums cannot overflow and
            // cell cannot throw.
            if (!inside(last_of(r, x.RowSpan), last_of(c, x.ColSpan))) return false;
            for (int rr = r; rr < r + x.RowSpan; ++rr) {
                for (int cc = c; cc < c + x.ColSpan; ++cc) {
                    if (rr == r && cc == c) continue;
                    const TableCell& covered = cell(rr, cc);
                    // Together with the test of covered cells above, this checks the link both
                    // ways: each covered cell lies in its owner's rectangle, and each rectangle
                    // holds only its own cells.
                    if (covered.RowSpan != 0 || covered.OwnerRow != r || covered.OwnerCol != c) return false;
                }
            }
        }
    }
    return true;
}

} // namespace velmora
