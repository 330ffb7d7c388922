// The Table Creator's design: start values, place markers, resizing, span
// changes with their admission test, copying cell settings, and designs
// whose spans or owners are damaged.
#include "table/table_design.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using velmora::CellPosition;
using velmora::CopiedSettings;
using velmora::CopyTarget;
using velmora::no_cell_colour;
using velmora::TableCell;
using velmora::TableDesign;

// Every field of a cell except the drawn rectangle, for comparing cells.
auto fields(const TableCell& x)
{
    // std::tie holds references, so comparing two of these tuples compares the cells themselves
    // without copying them. A field added to TableCell has to be added here as well, or the tests
    // built on this would miss a difference in it.
    return std::tie(x.RowSpan, x.ColSpan, x.TextColor, x.BackgroundColor, x.Content, x.OwnerRow, x.OwnerCol, x.Align,
                    x.VAlign, x.Width, x.WidthInPixels, x.FontFace, x.FontSize, x.Height, x.HeightInPixels);
}

// A default cell does not know its position, so the owner is filled in first: at the start a cell
// is its own owner.
bool has_start_values(const TableDesign& design, int r, int c)
{
    TableCell start;
    start.OwnerRow = r;
    start.OwnerCol = c;
    return fields(design.cell(r, c)) == fields(start);
}

// The spans of the current table as a picture, one string a row: "." a plain
// cell, a capital letter a cell spanning more than one cell (lettered in row
// order), the small letter a cell it covers, "?" a covered cell whose owner
// spans nothing.
std::vector<std::string> layout(const TableDesign& design)
{
    // Maps the position of a spanning cell to its capital letter. The scan runs row by row, so an
    // owner above or to the left is entered before the cells it covers are looked up.
    std::map<std::pair<int, int>, char> letters;
    char next = 'A';
    std::vector<std::string> rows;
    for (int r = 1; r <= design.intNumRows; ++r) {
        std::string line;
        for (int c = 1; c <= design.intNumCols; ++c) {
            const TableCell& x = design.cell(r, c);
            // A row span above 0 marks a visible cell; covered cells hold 0.
            if (x.RowSpan > 0) {
                if (x.RowSpan == 1 && x.ColSpan == 1) {
                    line += '.';
                } else {
                    letters[{r, c}] = next;
                    line += next++;
                }
            } else {
                // The lookup uses the owner that the cell itself names, not the geometry, so a
                // cell naming a wrong owner shows up in the picture.
                const auto owner = letters.find({x.OwnerRow, x.OwnerCol});
                line += owner == letters.end() ? '?' : static_cast<char>(std::tolower(owner->second));
            }
        }
        rows.push_back(line);
    }
    return rows;
}

// A content of its own in every cell of the grid, to see that spans keep it.
void label_all(TableDesign& design)
{
    // Labels the whole grid, including cells outside the current table. Row * 100 + column is
    // unique up to column 20: (2, 3) gets "x203" and (12, 3) gets "x1203".
    for (int r = 1; r <= velmora::grid_limit; ++r) {
        for (int c = 1; c <= velmora::grid_limit; ++c) design.cell(r, c).Content = "x" + std::to_string(r * 100 + c);
    }
}

TEST(TableDesign, StartStateAndGridBounds)
{
    TableDesign design;
    EXPECT_EQ(design.intNumRows, 6);
    EXPECT_EQ(design.intNumCols, 6);
    // The loops start at 0 because row 0 and column 0 are valid for cell() too, although the table
    // itself starts at 1.
    for (int r = 0; r <= velmora::grid_limit; ++r) {
        for (int c = 0; c <= velmora::grid_limit; ++c) EXPECT_TRUE(has_start_values(design, r, c)) << r << "," << c;
    }

    // reset_all brings back the whole start state; ResetCell keeps the drawn
    // rectangle.
    design.FitCellsToGrid(9, 3);
    design.change_span(2, 2, 2, 2);
    // This cell lies outside the 9 x 3 table, so reset_all has to reach the whole grid and not
    // just the current size.
    design.cell(20, 20).Content = "far";
    design.cell(1, 1).Left = 7;
    design.cell(1, 1).Bottom = 30;
    design.reset_all();
    EXPECT_EQ(design.intNumRows, 6);
    EXPECT_EQ(design.intNumCols, 6);
    // (2, 3) was covered by the span at (2, 2), so the reset must undo the covering as well.
    EXPECT_TRUE(has_start_values(design, 2, 3));
    EXPECT_TRUE(has_start_values(design, 20, 20));
    EXPECT_EQ(design.cell(1, 1).Left, 7);
    EXPECT_EQ(design.cell(1, 1).Bottom, 30);

    // -1 and 21 are the first positions outside on either side. The integer extremes must be
    // refused too, before any index is calculated from them.
    for (const auto& [r, c] :
         std::vector<std::pair<int, int>>{{-1, 1}, {1, -1}, {21, 1}, {1, 21}, {INT_MIN, INT_MAX}}) {
        EXPECT_THROW(design.cell(r, c), std::out_of_range) << r << "," << c;
        // std::as_const selects the const overload, which needs the same bounds check.
        EXPECT_THROW(std::as_const(design).cell(r, c), std::out_of_range) << r << "," << c;
    }
}

// Undo compares designs whole: every field of a cell counts, where the cell
// was last drawn does not, and neither does a cell's place in the grid.
TEST(TableDesign, EqualityCountsEveryFieldButTheDrawnRectangle)
{
    // One small change per field. The new value must differ from the start value, or the check
    // below would fail for the wrong reason: OwnerRow = 1 works because the cell changed is (20,
    // 20), whose owner row starts at 20.
    const std::vector<std::pair<const char*, void (*)(TableCell&)>> changes{
        {"RowSpan", [](TableCell& x) { x.RowSpan = 2; }},
        {"ColSpan", [](TableCell& x) { x.ColSpan = 0; }},
        {"TextColor", [](TableCell& x) { x.TextColor = 0; }},
        {"BackgroundColor", [](TableCell& x) { x.BackgroundColor = 0; }},
        {"Content", [](TableCell& x) { x.Content = "a"; }},
        {"OwnerRow", [](TableCell& x) { x.OwnerRow = 1; }},
        {"OwnerCol", [](TableCell& x) { x.OwnerCol = 1; }},
        {"Align", [](TableCell& x) { x.Align = 1; }},
        {"VAlign", [](TableCell& x) { x.VAlign = 1; }},
        {"Width", [](TableCell& x) { x.Width = 10; }},
        {"WidthInPixels", [](TableCell& x) { x.WidthInPixels = 0; }},
        {"FontFace", [](TableCell& x) { x.FontFace = "Arial"; }},
        {"FontSize", [](TableCell& x) { x.FontSize = "3"; }},
        {"Height", [](TableCell& x) { x.Height = 10; }},
        {"HeightInPixels", [](TableCell& x) { x.HeightInPixels = 0; }},
    };
    const TableDesign start;
    for (const auto& [field, change] : changes) {
        TableDesign changed;
        // The far corner lies outside the 6 x 6 table, which shows that equality covers the hidden
        // part of the grid as well.
        change(changed.cell(20, 20));
        EXPECT_FALSE(changed == start) << field;
        EXPECT_FALSE(changed.cell(20, 20) == start.cell(20, 20)) << field;
    }

    TableDesign drawn;
    drawn.cell(3, 3).Top = 40;
    drawn.cell(3, 3).Left = 40;
    drawn.cell(3, 3).Bottom = 70;
    drawn.cell(3, 3).Right = 90;
    EXPECT_TRUE(drawn == start);

    TableDesign resized;
    // The size is set directly, without FitCellsToGrid, so the cells stay equal and the size alone
    // makes the difference.
    resized.intNumCols = 7;
    EXPECT_FALSE(resized == start);
}

TEST(TableDesign, AlignmentNames)
{
    // 1 to 3 have names; 0 and anything out of range give a single blank, not an empty text.
    for (const auto& [index, horizontal, vertical] :
         std::vector<std::tuple<int, std::string, std::string>>{{0, " ", " "},
                                                                {1, "left", "top"},
                                                                {2, "center", "middle"},
                                                                {3, "right", "bottom"},
                                                                {4, " ", " "},
                                                                {9, " ", " "},
                                                                {-1, " ", " "},
                                                                {INT_MIN, " ", " "}}) {
        EXPECT_EQ(velmora::horizontal_alignment_name(index), horizontal) << index;
        EXPECT_EQ(velmora::vertical_alignment_name(index), vertical) << index;
    }
}

TEST(TableDesign, PlaceMarkerText)
{
    EXPECT_EQ(TableDesign::PlaceMarkerText(3, 12), "R3C12");
    EXPECT_EQ(TableDesign::PlaceMarkerText(20, 1), "R20C1");
}

TEST(TableDesign, RecognisesPlaceMarkers)
{
    struct Case {
        std::string content;
        int rows;
        int cols;
        bool marker;
    };
    // The two halves follow different rules. The row number is read leniently, so "R 3C4" and
    // "R+3C4" pass, while the column must stand exactly as a marker writes it, so "R3C 4" and
    // "R2C03" fail. "R1C1E1" would read as column 10, inside the 20 x 20 table, and is still no
    // marker.
    for (const auto& [content, rows, cols, marker] : std::vector<Case>{
             {"R2C3", 6, 6, true},
             {"   R2C3  ", 6, 6, true}, // blanks around it do not count
             {"R6C6", 6, 6, true},
             {"R12C3", 12, 6, true},
             {"R3C12", 6, 12, true},
             {"R20C20", 20, 20, true},
             // The numbers are read with blanks ignored and the sign allowed.
             {"R 3C4", 6, 6, true},
             {"R3 C4", 6, 6, true},
             {"R+3C4", 6, 6, true},
             // Not a marker: the form is wrong ...
             {"R2C3x", 6, 6, false},
             {"r2c3", 6, 6, false},
             {"R2c3", 6, 6, false},
             {"R2C03", 6, 6, false},
             {"R02C3x", 6, 6, false},
             {"R3C 4", 6, 6, false},
             {"R3C+4", 6, 6, false},
             {"R123C4", 20, 6, false},
             {"R003C4", 6, 6, false}, // the row number in range, the C too late
             {"R1.0C4", 6, 6, false},
             {"x R2C3", 6, 6, false},
             {"RC4", 6, 6, false},
             {"R", 6, 6, false},
             {"", 6, 6, false},
             {"R1C4.4", 6, 6, false},
             {"R1C1E1", 20, 20, false},
             // ... or a number lies outside the current size.
             {"R9C2", 6, 6, false},
             {"R7C6", 6, 6, false},
             {"R6C7", 6, 6, false},
             {"R3C12", 6, 6, false},
             {"R0C1", 6, 6, false},
             {"R1C0", 6, 6, false},
             {"R-1C1", 6, 6, false},
             // Numbers too large for any whole number must not wrap round.
             {"R1C1E300", 6, 6, false},
             {"R1C&HFFFFFFFFFFFFFFFFFFFFFFFF", 6, 6, false},
         }) {
        TableDesign design;
        // The size is set directly because the test needs just the limits, not a resize of the
        // cells.
        design.intNumRows = rows;
        design.intNumCols = cols;
        // The text sits in (5, 5) whatever position it names: a marker need not name its own cell.
        design.cell(5, 5).Content = content;
        EXPECT_EQ(design.IsPlaceMarker(5, 5), marker) << '"' << content << "\" in " << rows << " x " << cols;
    }
}

TEST(TableDesign, PlaceMarkersOnFillEmptyVisibleCells)
{
    TableDesign design;
    // This span covers (2, 3), (3, 2) and (3, 3), which must not receive markers.
    design.change_span(2, 2, 2, 2);
    design.cell(1, 1).Content = "kept";
    // A cell holding nothing but blanks counts as empty.
    design.cell(1, 2).Content = "   ";
    design.cell(2, 3).Content = ""; // covered by (2, 2)
    design.cell(3, 3).Content = "under";
    design.ApplyPlaceMarkers(true);

    EXPECT_EQ(design.cell(1, 1).Content, "kept");
    EXPECT_EQ(design.cell(1, 2).Content, "R1C2");
    EXPECT_EQ(design.cell(2, 2).Content, "R2C2");
    EXPECT_EQ(design.cell(6, 6).Content, "R6C6");
    EXPECT_EQ(design.cell(2, 3).Content, "");
    // The hidden text survives, ready to show again if the span is taken back.
    EXPECT_EQ(design.cell(3, 3).Content, "under");
    EXPECT_EQ(design.cell(7, 1).Content, ""); // outside the table
    EXPECT_EQ(design.cell(1, 7).Content, "");
}

TEST(TableDesign, PlaceMarkersOffEmptyOnlyMarkers)
{
    for (const auto& [content, emptied] :
         std::vector<std::pair<std::string, bool>>{{"R5C5", true},
                                                   {"R2C3", true}, // a marker of another position
                                                   {"  R2C3  ", true},
                                                   {"R2C3x", false},
                                                   {"r2c3", false},
                                                   {"R2C03", false},
                                                   {"R02C3x", false},
                                                   {"R9C2", false}, // outside the 6 x 6 table
                                                   {"text", false}}) {
        TableDesign design;
        design.cell(5, 5).Content = content;
        design.ApplyPlaceMarkers(false);
        // Text that is not a marker for this table size must stay exactly as typed; "R9C2" counts
        // as text in 6 rows.
        EXPECT_EQ(design.cell(5, 5).Content, emptied ? "" : content) << '"' << content << '"';
    }

    // A covered cell keeps a marker.
    TableDesign design;
    // Covers (2, 1), which then gets a text that would be removed if the cell were visible.
    design.change_span(1, 1, 2, 1);
    design.cell(2, 1).Content = "R2C1";
    design.ApplyPlaceMarkers(false);
    EXPECT_EQ(design.cell(2, 1).Content, "R2C1");
}

TEST(TableDesign, FewerRowsCutSpansAndDropCells)
{
    TableDesign design;
    label_all(design);
    // The span takes rows 3 to 5. Cutting the table to 4 rows leaves rows 3 and 4, so its row span
    // falls from 3 to 2.
    design.change_span(3, 1, 3, 2);
    design.FitCellsToGrid(4, 6);

    EXPECT_EQ(layout(design), (std::vector<std::string>{"......", "......", "Aa....", "aa...."}));
    EXPECT_EQ(design.cell(3, 1).RowSpan, 2);
    EXPECT_EQ(design.cell(3, 1).ColSpan, 2);
    EXPECT_EQ(design.cell(4, 2).Content, "x402");
    for (int r = 5; r <= velmora::grid_limit; ++r) {
        // Dropped cells go back to their start values, owner included, so no cell beyond the new
        // edge still points to the shortened span.
        for (int c = 1; c <= velmora::grid_limit; ++c) EXPECT_TRUE(has_start_values(design, r, c)) << r << "," << c;
    }

    // The dropped rows come back empty.
    design.FitCellsToGrid(6, 6);
    // Growing again does not bring back the lost part of the span: it stays 2 rows high, and rows
    // 5 and 6 are plain cells.
    EXPECT_EQ(layout(design), (std::vector<std::string>{"......", "......", "Aa....", "aa....", "......", "......"}));
    EXPECT_EQ(design.cell(5, 1).Content, "");
    EXPECT_EQ(design.cell(6, 6).Content, "");
}

TEST(TableDesign, OneColumnLeft)
{
    TableDesign design;
    label_all(design);
    // Three spans meet the new right edge in different ways: the first two start in column 1 and
    // are cut to a width of 1, while the one at (4, 3) lies wholly outside and disappears.
    design.change_span(1, 1, 2, 3);
    design.change_span(4, 1, 1, 2);
    design.change_span(4, 3, 2, 2);
    design.FitCellsToGrid(6, 1);

    EXPECT_EQ(layout(design), (std::vector<std::string>{"A", "a", ".", ".", ".", "."}));
    EXPECT_EQ(design.cell(1, 1).ColSpan, 1);
    EXPECT_EQ(design.cell(1, 1).RowSpan, 2);
    // The span at (1, 1) is still 2 rows high, so (2, 1) stays covered although it has lost its
    // columns.
    EXPECT_EQ(design.cell(2, 1).RowSpan, 0);
    EXPECT_EQ(design.cell(2, 1).ColSpan, 0);
    EXPECT_EQ(design.cell(4, 1).ColSpan, 1);
    for (int r = 1; r <= velmora::grid_limit; ++r) {
        for (int c = 2; c <= velmora::grid_limit; ++c) EXPECT_TRUE(has_start_values(design, r, c)) << r << "," << c;
    }
}

TEST(TableDesign, SizeIsHeldWithinTheGrid)
{
    TableDesign design;
    // Sizes outside 1 to 20 are moved to the nearest end, so 0 rows become 1 and 25 columns become
    // 20.
    design.FitCellsToGrid(0, 25);
    EXPECT_EQ(design.intNumRows, 1);
    EXPECT_EQ(design.intNumCols, 20);
    design.FitCellsToGrid(INT_MAX, INT_MIN);
    EXPECT_EQ(design.intNumRows, 20);
    EXPECT_EQ(design.intNumCols, 1);
}

TEST(TableDesign, MoreColumnsWithMarkersOn)
{
    TableDesign design;
    design.cell(2, 6).Content = "six";
    design.ApplyPlaceMarkers(true);
    design.cell(3, 7).Content = "  "; // not in the table yet; dropped on resize
    // Columns 7 and 8 come into the table here, and the call after it fills them with markers. (3,
    // 7) shows that blanks left there beforehand do not keep its marker out.
    design.FitCellsToGrid(6, 8);
    design.ApplyPlaceMarkers(true);

    EXPECT_EQ(design.cell(1, 7).Content, "R1C7");
    EXPECT_EQ(design.cell(1, 8).Content, "R1C8");
    EXPECT_EQ(design.cell(3, 7).Content, "R3C7");
    EXPECT_EQ(design.cell(6, 8).Content, "R6C8");
    EXPECT_EQ(design.cell(2, 6).Content, "six");
    // Column 9 is still outside the table and gets no marker.
    EXPECT_EQ(design.cell(1, 9).Content, "");
}

TEST(TableDesign, SpanChanges)
{
    struct Span {
        int row, col, row_span, col_span;
    };
    struct Case {
        const char* name;
        // These spans are set up in order; then the one change under test is applied, and the
        // picture of the result is compared.
        std::vector<Span> before;
        Span change;
        std::vector<std::string> after;
    };
    // In the third case the cells (2, 2) and (3, 2) are freed before (1, 3) and (1, 4) are
    // covered, and the span at (2, 3) is left alone. In the fourth the old owner (3, 3) becomes a
    // covered cell itself. Letters follow row order, not the order of setting up, so in the first
    // case (1, 5) is A.
    for (const auto& [name, before, change, after] : std::vector<Case>{
             {"unchanged spans",
              {{2, 2, 2, 2}, {1, 5, 3, 1}},
              {2, 2, 2, 2},
              {"....A.", ".Bb.a.", ".bb.a.", "......", "......", "......"}},
             {"3 x 3 to 1 x 1",
              {{2, 2, 3, 3}},
              {2, 2, 1, 1},
              {"......", "......", "......", "......", "......", "......"}},
             {"3 x 1 to 1 x 3 beside another span",
              {{1, 2, 3, 1}, {2, 3, 2, 2}},
              {1, 2, 1, 3},
              {".Aaa..", "..Bb..", "..bb..", "......", "......", "......"}},
             {"3 x 3 swallowing a 2 x 2",
              {{3, 3, 2, 2}},
              {2, 2, 3, 3},
              {"......", ".Aaa..", ".aaa..", ".aaa..", "......", "......"}},
             {"growing to the table's corner",
              {{1, 1, 2, 2}},
              {1, 1, 6, 6},
              {"Aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"}},
         }) {
        TableDesign design;
        // Gives each cell a text of its own, without which the content check below could not tell
        // one cell from another.
        label_all(design);
        for (const Span& span : before) design.change_span(span.row, span.col, span.row_span, span.col_span);
        design.change_span(change.row, change.col, change.row_span, change.col_span);

        EXPECT_EQ(layout(design), after) << name;
        EXPECT_EQ(design.cell(change.row, change.col).RowSpan, change.row_span) << name;
        EXPECT_EQ(design.cell(change.row, change.col).ColSpan, change.col_span) << name;
        // Covering and freeing never touch a cell's content: freed cells show
        // what they had before.
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                EXPECT_EQ(design.cell(r, c).Content, "x" + std::to_string(r * 100 + c))
                    << name << ": " << r << "," << c;
            }
        }
        // Every covered cell names the owner whose span covers it.
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                const TableCell& x = design.cell(r, c);
                if (x.RowSpan > 0) {
                    // A visible cell is its own owner.
                    EXPECT_EQ(design.owner_of(r, c), (CellPosition{r, c})) << name << ": " << r << "," << c;
                } else {
                    const CellPosition owner = design.owner_of(r, c);
                    const TableCell& y = design.cell(owner.row, owner.col);
                    // The ranges include the owner's row and column and stop before row + span: a
                    // span of 2 from row 2 holds rows 2 and 3, not 4. The owner must also be
                    // visible, so a chain of covered cells does not pass.
                    EXPECT_TRUE(y.RowSpan > 0 && owner.row <= r && r < owner.row + y.RowSpan && owner.col <= c &&
                                c < owner.col + y.ColSpan)
                        << name << ": " << r << "," << c;
                }
            }
        }
    }
}

TEST(TableDesign, SpanConflictNamesTheFirstOwnerInTheWay)
{
    // A 2 x 2 span at (2, 3) and a 3 x 1 span at (4, 1):
    //   ......
    //   ..Aa..
    //   ..aa..
    //   B.....
    //   b.....
    //   b.....
    TableDesign design;
    design.change_span(2, 3, 2, 2);
    design.change_span(4, 1, 3, 1);

    // An empty optional means that nothing is in the way; otherwise it names the top left cell of
    // the span that is.
    struct Case {
        int row, col, row_span, col_span;
        std::optional<CellPosition> conflict;
    };
    // A span may be swallowed whole but not cut. The proposal (1, 1) 2 x 3 reaches (2, 3) but not
    // (2, 4), so it would split the 2 x 2 span and is refused, while 3 x 4 from the same cell
    // holds it fully. With INT_MAX, adding the span to the row would overflow, so the reach has to
    // be limited first.
    for (const auto& [row, col, row_span, col_span, conflict] : std::vector<Case>{
             {1, 1, 1, 1, std::nullopt},
             {1, 1, 3, 4, std::nullopt},       // holds the 2 x 2 wholly
             {1, 1, 6, 6, std::nullopt},       // holds both
             {1, 1, 2, 3, CellPosition{2, 3}}, // cuts off its right column
             {1, 3, 2, 2, CellPosition{2, 3}}, // cuts off its lower row
             {3, 4, 1, 1, CellPosition{2, 3}}, // a covered cell of it
             {3, 1, 2, 4, CellPosition{2, 3}}, // both in the way: row 3 comes first
             {4, 2, 1, 2, std::nullopt},
             {5, 1, 1, 1, CellPosition{4, 1}},
             {4, 1, 3, 1, std::nullopt}, // the span itself, unchanged
             {4, 1, 1, 3, std::nullopt}, // its own cells are no hindrance
             {2, 3, 1, 1, std::nullopt},
             {19, 19, 5, 5, std::nullopt}, // reaching past the grid
             {20, 20, INT_MAX, INT_MAX, std::nullopt},
             {-3, -3, 5, 5, std::nullopt},
         }) {
        EXPECT_EQ(design.span_conflict(row, col, row_span, col_span), conflict)
            << "(" << row << "," << col << ") " << row_span << " x " << col_span;
    }
}

// Sets up a source cell at (2, 1) with distinctive settings in a labelled grid. GoogleTest builds
// a new fixture for each test, so changes to the design do not carry over.
class CopyCellTest : public ::testing::Test {
protected:
    TableDesign design;
    // The source's settings as first set up, kept as a separate copy because some tests change the
    // source itself.
    TableCell source_before;

    void SetUp() override
    {
        label_all(design);
        TableCell& source = design.cell(2, 1);
        // Values such as alignment 3 and width 40 differ from those of an untouched cell, so a
        // setting that was not copied shows up.
        source.Content = "Total";
        source.FontFace = "Arial";
        source.FontSize = "+1";
        source.Align = 3;
        source.VAlign = 2;
        source.Width = 40;
        source.WidthInPixels = 0;
        source.Height = 12;
        source.HeightInPixels = 1;
        source.TextColor = 0x0000FF;
        source.BackgroundColor = 0x00FF00;
        // Taken before the spans are set: the comparisons use this copy for the settings, not for
        // spans or owner.
        source_before = source;
        // The source spans two columns; (2, 3) lies in a span from row 1.
        design.change_span(2, 1, 1, 2);
        // (2, 3) lies in the source's row but belongs to (1, 3), so copying along the row meets a
        // covered cell.
        design.change_span(1, 3, 2, 1);
    }

    // Six flags in the order in which CopiedSettings declares them; tests that copy a part name
    // the flags instead.
    static constexpr CopiedSettings everything{true, true, true, true, true, true};

    // Whether (r, c) took every setting of the source but its spans and owner.
    bool took_everything(int r, int c, bool own_colours = true) const
    {
        const TableCell& x = design.cell(r, c);
        // A copy to the whole table clears the cells' own colours, so those tests pass false and
        // expect no_cell_colour.
        const int text = own_colours ? source_before.TextColor : no_cell_colour;
        const int background = own_colours ? source_before.BackgroundColor : no_cell_colour;
        // Spans of 1 and the cell as its own owner are required as well: the source spans two
        // columns, and its ColSpan of 2 must not travel with the settings.
        return x.Content == source_before.Content && x.FontFace == source_before.FontFace &&
               x.FontSize == source_before.FontSize && x.Align == source_before.Align &&
               x.VAlign == source_before.VAlign && x.Width == source_before.Width &&
               x.WidthInPixels == source_before.WidthInPixels && x.Height == source_before.Height &&
               x.HeightInPixels == source_before.HeightInPixels && x.TextColor == text &&
               x.BackgroundColor == background && x.RowSpan == 1 && x.ColSpan == 1 && x.OwnerRow == r &&
               x.OwnerCol == c;
    }
};

TEST_F(CopyCellTest, ToRowSkipsCoveredCells)
{
    // Copies by value, not references, because they must keep the state from before copy_cell.
    const TableCell covered = design.cell(2, 3);
    const TableCell owner = design.cell(1, 3);
    const TableCell own_covered = design.cell(2, 2);
    design.copy_cell({2, 1}, everything, CopyTarget::row, {});

    // Columns 4 to 6 are what remains of the row: 1 is the source, 2 is covered by it, and 3
    // belongs to the span from row 1.
    for (const int c : {4, 5, 6}) EXPECT_TRUE(took_everything(2, c)) << c;
    EXPECT_EQ(fields(design.cell(2, 3)), fields(covered));
    EXPECT_EQ(fields(design.cell(1, 3)), fields(owner));
    EXPECT_EQ(fields(design.cell(2, 2)), fields(own_covered));
    EXPECT_EQ(design.cell(2, 1).ColSpan, 2);
    // The row ends at the table's sixth column, not at the grid's edge.
    EXPECT_EQ(design.cell(2, 7).Content, "x207"); // outside the table
    EXPECT_EQ(design.cell(3, 4).Content, "x304");
}

TEST_F(CopyCellTest, ColoursToTableBecomeTheTables)
{
    const TableCell covered = design.cell(2, 3);
    // Gives one cell colours of its own, which the copy to the table has to remove.
    design.cell(5, 5).TextColor = 0x123456;
    design.cell(5, 5).BackgroundColor = 0x654321;
    // Naming one flag leaves the others off, so the contents must stay as they are.
    design.copy_cell({2, 1}, CopiedSettings{.colours = true}, CopyTarget::table, {});

    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            const TableCell& x = design.cell(r, c);
            // Covered cells are passed over here; the one at (2, 3) is compared in full below.
            if (x.RowSpan == 0) continue;
            EXPECT_EQ(x.TextColor, no_cell_colour) << r << "," << c;
            EXPECT_EQ(x.BackgroundColor, no_cell_colour) << r << "," << c;
            EXPECT_EQ(x.Content, r == 2 && c == 1 ? "Total" : "x" + std::to_string(r * 100 + c)) << r << "," << c;
        }
    }
    EXPECT_EQ(fields(design.cell(2, 3)), fields(covered));

    // Any other target takes the source's own colours.
    design.cell(2, 1).TextColor = 0x0000FF;
    design.cell(2, 1).BackgroundColor = 0x00FF00;
    // The colours had to be set again first, because the copy to the table cleared them on the
    // source cell too.
    design.copy_cell({2, 1}, CopiedSettings{.colours = true}, CopyTarget::column, {});
    EXPECT_EQ(design.cell(6, 1).TextColor, 0x0000FF);
    EXPECT_EQ(design.cell(6, 1).BackgroundColor, 0x00FF00);
}

TEST_F(CopyCellTest, EverythingToTable)
{
    design.copy_cell({2, 1}, everything, CopyTarget::table, {});
    EXPECT_TRUE(took_everything(1, 1, false));
    EXPECT_TRUE(took_everything(6, 6, false));
    // Both existing spans survive, the source's own and the one from row 1.
    EXPECT_EQ(design.cell(2, 1).ColSpan, 2);
    EXPECT_EQ(design.cell(1, 3).RowSpan, 2);
    EXPECT_EQ(design.cell(2, 3).Content, "x203");
    EXPECT_EQ(design.cell(7, 7).Content, "x707");
}

TEST_F(CopyCellTest, MarkerContentIsNotCopied)
{
    // Blanks around a marker do not make it text, so " R5C6 " is held back. "R9C1" names a row
    // outside the 6 x 6 table, counts as ordinary text and is copied.
    for (const auto& [content, copied] : std::vector<std::pair<std::string, bool>>{
             {"R2C1", false}, {" R5C6 ", false}, {"R2C1x", true}, {"R9C1", true}}) {
        design.cell(2, 1).Content = content;
        // Reset in each round, since a round that copies the content overwrites it.
        design.cell(4, 4).Content = "mine";
        design.copy_cell({2, 1}, CopiedSettings{.font = true, .content = true}, CopyTarget::one_cell, {4, 4});
        EXPECT_EQ(design.cell(4, 4).Content, copied ? content : "mine") << '"' << content << '"';
        // The font arrives even when the content is held back, so a marker stops just that one
        // setting.
        EXPECT_EQ(design.cell(4, 4).FontFace, "Arial") << '"' << content << '"';
    }
}

TEST_F(CopyCellTest, OneCellCopiesOnlyWhatIsChosen)
{
    design.copy_cell({2, 1}, CopiedSettings{.alignment = true, .height = true}, CopyTarget::one_cell, {3, 5});
    const TableCell& x = design.cell(3, 5);
    EXPECT_EQ(x.Align, 3);
    EXPECT_EQ(x.VAlign, 2);
    EXPECT_EQ(x.Height, 12);
    EXPECT_EQ(x.Content, "x305");
    EXPECT_EQ(x.Width, velmora::not_specified);
    EXPECT_EQ(x.FontFace, "");
    EXPECT_EQ(x.TextColor, no_cell_colour);
    // The neighbours on both sides must stay untouched.
    EXPECT_EQ(design.cell(3, 4).Align, 0);
    EXPECT_EQ(design.cell(3, 6).Align, 0);

    // A target outside the table, or covered, takes nothing.
    for (const CellPosition to :
         {CellPosition{7, 1}, CellPosition{1, 7}, CellPosition{0, 0}, CellPosition{2, 3}, CellPosition{25, -4}}) {
        // A copy of the whole design, taken for each target so that the grid can be compared cell
        // by cell from row 0 on. The target (0, 0) is valid for cell() but outside the table, and
        // (25, -4) would make cell() throw, so copy_cell has to turn both away itself.
        TableDesign before = design;
        design.copy_cell({2, 1}, everything, CopyTarget::one_cell, to);
        for (int r = 0; r <= velmora::grid_limit; ++r) {
            for (int c = 0; c <= velmora::grid_limit; ++c) {
                EXPECT_EQ(fields(design.cell(r, c)), fields(before.cell(r, c))) << to.row << "," << to.col;
            }
        }
    }
}

// A design damaged on purpose, as a table file may bring it, beside a sound
// 2 x 2 span at (5, 5) that none of the damage touches:
//   (1, 1) 3 x 3 overlapping (2, 2) 2 x 2; (1, 6) 2 x 5 reaching past the
//   table; (19, 1) 9 x 9 reaching past the grid; (3, 5) covered with its
//   owner outside the grid; (4, 1) covered by (4, 2), which spans nothing;
//   (4, 2) with alignments 9 and -3; (4, 3) with spans -2 and -5.
class BrokenDesignTest : public ::testing::Test {
protected:
    TableDesign design;
    // The sound span's cells in the order of the array below; the same index connects the two.
    std::vector<TableCell> sound_before;

    static constexpr CellPosition sound[] = {{5, 5}, {5, 6}, {6, 5}, {6, 6}};

    // Writes the fields directly, which allows owners that change_span would not produce.
    void cover(int r, int c, int owner_row, int owner_col)
    {
        TableCell& x = design.cell(r, c);
        x.RowSpan = 0;
        x.ColSpan = 0;
        x.OwnerRow = owner_row;
        x.OwnerCol = owner_col;
    }

    void span(int r, int c, int row_span, int col_span)
    {
        design.cell(r, c).RowSpan = row_span;
        design.cell(r, c).ColSpan = col_span;
        // Covering stops at the grid's edge, because cell() throws beyond it, but the span numbers
        // stay as given. (19, 1) therefore claims 9 rows while just rows 19 and 20 are covered.
        for (int rr = r; rr < r + row_span && rr <= velmora::grid_limit; ++rr) {
            for (int cc = c; cc < c + col_span && cc <= velmora::grid_limit; ++cc) {
                if (rr != r || cc != c) cover(rr, cc, r, c);
            }
        }
    }

    void SetUp() override
    {
        label_all(design);
        span(1, 1, 3, 3);
        // Takes (2, 3), (3, 2) and (3, 3) away from (1, 1). The first span still claims the full 3
        // x 3, so two spans now claim the same cells.
        span(2, 2, 2, 2); // visible, but still naming (1, 1) its owner
        span(1, 6, 2, 5);
        span(19, 1, 9, 9);
        cover(3, 5, 40, -2);
        cover(4, 1, 4, 2);
        design.cell(4, 2).Align = 9;
        design.cell(4, 2).VAlign = -3;
        design.cell(4, 3).RowSpan = -2;
        design.cell(4, 3).ColSpan = -5;
        span(5, 5, 2, 2);
        // Taken after the damage is in place, so later comparisons show what the operation under
        // test did.
        for (const CellPosition p : sound) sound_before.push_back(design.cell(p.row, p.col));
    }

    // Compares content as well as spans and owners. The step names the operation just run, so a
    // failure shows which one disturbed the span.
    void expect_sound_span_kept(const char* step)
    {
        for (std::size_t i = 0; i < std::size(sound); ++i) {
            EXPECT_EQ(fields(design.cell(sound[i].row, sound[i].col)), fields(sound_before[i]))
                << step << ": " << sound[i].row << "," << sound[i].col;
        }
    }
};

TEST_F(BrokenDesignTest, ShrinkingFreesOnlyItsOwnCells)
{
    // Going by the 3 x 3 rectangle alone would also free the cells of (2, 2). What must become
    // free is (1, 2), (1, 3), (2, 1) and (3, 1), the covered cells that name (1, 1).
    design.change_span(1, 1, 1, 1);
    // (2, 2), visible though it names (1, 1) its owner, keeps its span, and
    // the cells it covers stay covered.
    EXPECT_EQ(design.cell(2, 2).RowSpan, 2);
    EXPECT_EQ(design.cell(3, 3).RowSpan, 0);
    EXPECT_EQ(design.owner_of(3, 3), (CellPosition{2, 2}));
    EXPECT_EQ(design.cell(1, 2).RowSpan, 1);
    EXPECT_EQ(design.owner_of(3, 1), (CellPosition{3, 1}));

    // Past the grid: only the cells inside it are freed.
    design.change_span(19, 1, 1, 1);
    // The span claimed rows 19 to 27; (20, 9) is the last of its cells inside the grid and must be
    // free as well.
    EXPECT_EQ(design.cell(20, 9).RowSpan, 1);
    EXPECT_EQ(design.owner_of(20, 9), (CellPosition{20, 9}));
    EXPECT_EQ(design.owner_of(19, 2), (CellPosition{19, 2}));

    // Negative spans count as 1.
    design.change_span(4, 3, 1, 2);
    EXPECT_EQ(design.cell(4, 3).RowSpan, 1);
    EXPECT_EQ(design.cell(4, 3).ColSpan, 2);
    // The new span of two columns covers (4, 4) even though the old numbers were negative.
    EXPECT_EQ(design.owner_of(4, 4), (CellPosition{4, 3}));
    expect_sound_span_kept("change_span");
}

TEST_F(BrokenDesignTest, OwnersOutsideTheGridCountAsTheCellItself)
{
    // The owner (40, -2) cannot be looked up, so the cell answers for itself. The owner (4, 2) in
    // the next check is inside the grid and is returned although it spans nothing.
    EXPECT_EQ(design.owner_of(3, 5), (CellPosition{3, 5}));
    EXPECT_EQ(design.owner_of(4, 1), (CellPosition{4, 2}));
    // (4, 1) is "covered" by (4, 2), which spans nothing: no span is in the
    // way of a proposal holding (4, 2).
    EXPECT_EQ(design.span_conflict(3, 5, 1, 1), std::nullopt);
    EXPECT_EQ(design.span_conflict(4, 1, 1, 2), std::nullopt);
    // (2, 6) and, in the next check, (20, 9) are covered by spans that run past the table or the
    // grid; their owners are still found and reported.
    EXPECT_EQ(design.span_conflict(2, 6, 1, 1), (CellPosition{1, 6}));
    EXPECT_EQ(design.span_conflict(20, 9, 1, 1), (CellPosition{19, 1}));
}

TEST_F(BrokenDesignTest, EveryOperationKeepsToTheGrid)
{
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            // The answers are not compared. What counts is that no call throws, even for spans of
            // 30 or INT_MAX, and that the sound span is unchanged afterwards.
            for (const auto& [rs, cs] : std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {30, 30}, {INT_MAX, 2}}) {
                (void)design.span_conflict(r, c, rs, cs);
            }
        }
    }
    (void)design.span_conflict(19, 1, 9, 9);
    expect_sound_span_kept("span_conflict");

    design.change_span(2, 2, 1, 1);
    design.change_span(4, 2, 1, 3);
    design.change_span(3, 5, 1, 1);
    design.change_span(4, 1, 1, 1);
    // Reaches past the last column, so covering has to stop at column 20.
    design.change_span(19, 1, 2, 30);
    design.change_span(20, 20, INT_MAX, INT_MIN);
    // From the last cell there is room for just one row and one column, so INT_MAX is cut to 1 and
    // INT_MIN raised to 1.
    EXPECT_EQ(design.cell(20, 20).RowSpan, 1);
    EXPECT_EQ(design.cell(20, 20).ColSpan, 1);
    // An oversized span is cut, but a starting cell outside 1 to 20 is refused with an exception.
    // This includes row 0, which cell() itself accepts.
    EXPECT_THROW(design.change_span(0, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(design.change_span(1, 21, 1, 1), std::out_of_range);
    expect_sound_span_kept("change_span");

    // The sound cells hold labels such as "x505", so neither filling in markers nor removing them
    // may change them.
    design.ApplyPlaceMarkers(true);
    design.ApplyPlaceMarkers(false);
    expect_sound_span_kept("ApplyPlaceMarkers");

    // Sources in rows and columns away from the sound span.
    const CopiedSettings all{true, true, true, true, true, true};
    for (const CellPosition source : {CellPosition{4, 2}, CellPosition{4, 3}, CellPosition{19, 1}}) {
        design.copy_cell(source, all, CopyTarget::row, {});
        design.copy_cell(source, all, CopyTarget::column, {});
        design.copy_cell(source, all, CopyTarget::one_cell, {1, 1});
    }
    // Copied along the row alone: column 5 also holds the sound cell (5, 5), which a column copy
    // would overwrite.
    design.copy_cell({3, 5}, all, CopyTarget::row, {});
    expect_sound_span_kept("copy_cell");

    // At 20 columns the span from (1, 6) fits, as it ends at column 10, and keeps its width of 5.
    // At 6 columns one column remains, while its 2 rows still fit.
    design.FitCellsToGrid(20, 20);
    EXPECT_EQ(design.cell(1, 6).ColSpan, 5);
    design.FitCellsToGrid(6, 6);
    EXPECT_EQ(design.cell(1, 6).ColSpan, 1);
    EXPECT_EQ(design.cell(1, 6).RowSpan, 2);
    // Row 19 has dropped out of the table, and its claim of 9 x 9 has gone with it.
    EXPECT_TRUE(has_start_values(design, 19, 1));
    expect_sound_span_kept("FitCellsToGrid");
}

TEST_F(BrokenDesignTest, MarkersAndAlignmentNamesCopeWithDamage)
{
    // Its label would keep the cell from taking a marker, so it is emptied first.
    design.cell(20, 20).Content = "";
    design.intNumRows = 40; // a size stored past the grid
    design.intNumCols = -3;
    design.ApplyPlaceMarkers(true);
    // With -3 columns no cell belongs to the table, so nothing is filled in.
    EXPECT_EQ(design.cell(20, 20).Content, "");
    design.intNumCols = 20;
    // The stored 40 rows must be limited to the grid's 20, or the walk would reach cells for which
    // cell() throws.
    design.ApplyPlaceMarkers(true);
    EXPECT_EQ(design.cell(20, 20).Content, "R20C20");
    design.ApplyPlaceMarkers(false);
    // The marker is recognised again under the same damaged size and removed.
    EXPECT_EQ(design.cell(20, 20).Content, "");
    design.intNumRows = 6;
    design.intNumCols = 6;
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses. The stored 9 and -3 give the blank name.
    EXPECT_STREQ(velmora::horizontal_alignment_name(design.cell(4, 2).Align), " ");
    EXPECT_STREQ(velmora::vertical_alignment_name(design.cell(4, 2).VAlign), " ");
    expect_sound_span_kept("ApplyPlaceMarkers");
}

} // namespace
