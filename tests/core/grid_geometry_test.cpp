// Where the Table Creator's grid places columns, rows, cells and numbers.
#include "table/grid_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::grid_layout;

// Pins the pixel arithmetic behind the Table Creator's grid with worked numbers. One call to
// grid_layout turns the drawing area and the table size into a layout, and the functions for cell
// rectangles and for row and column numbers take that layout, so an error in it would shift them
// as well. A last test covers the scale belonging to a font size text.
TEST(GridGeometry, ColumnWidthRowHeightAndEdges)
{
    struct Case {
        int width, height, rows, cols;
        int W, H, X, Y;
    };
    // The expected numbers fit a strip of 12 pixels before the first cell. For 519 pixels and 6
    // columns, (519 - 12) / 6 is 84.5, which goes to 84, and the right edge is 12 + 6 * 84 = 516.
    // For 525 the 85.5 goes to 86, and the edge at 528 lies beyond the area.
    for (const Case& k : std::vector<Case>{
             {516, 231, 6, 6, 84, 36, 516, 228},
             {516, 231, 20, 20, 25, 11, 512, 232}, // rounding up runs past the bottom
             {519, 231, 6, 6, 84, 36, 516, 228},   // 84.5 rounds to the even 84
             {525, 231, 6, 6, 86, 36, 528, 228},   // 85.5 rounds to the even 86
             {516, 14, 1, 1, 504, 0, 516, 12},
         }) {
        const auto layout = grid_layout(k.width, k.height, k.rows, k.cols);
        EXPECT_EQ(layout.W, k.W) << k.width << " " << k.cols;
        EXPECT_EQ(layout.H, k.H) << k.height << " " << k.rows;
        EXPECT_EQ(layout.X, k.X);
        EXPECT_EQ(layout.Y, k.Y);
    }
}

TEST(GridGeometry, CellRectanglesLeaveGapsAndStopAtTheEdges)
{
    // The arguments after the layout are row, column, row span and column span. Cell (1, 1) runs
    // from 14 to 96 across, and its right-hand neighbour starts at 98, which leaves a gap of 2
    // pixels.
    const auto layout = grid_layout(516, 231, 6, 6);
    const auto plain = velmora::cell_rect(layout, 1, 1, 1, 1);
    EXPECT_EQ(plain.top, 14);
    EXPECT_EQ(plain.left, 14);
    EXPECT_EQ(plain.bottom, 48);
    EXPECT_EQ(plain.right, 96);
    EXPECT_EQ(velmora::cell_rect(layout, 1, 2, 1, 1).left, 98);
    const auto spanning = velmora::cell_rect(layout, 2, 2, 2, 3);
    // A span takes in the gaps between its cells and leaves out one gap of 2 at its end: 2 * 36 -
    // 2 = 70 high and 3 * 84 - 2 = 250 wide.
    EXPECT_EQ(spanning.bottom - spanning.top, 2 * 36 - 2);
    EXPECT_EQ(spanning.right - spanning.left, 3 * 84 - 2);
    // A span reaching past the table is cut at its edges.
    const auto cut = velmora::cell_rect(layout, 5, 5, 9, 9);
    EXPECT_EQ(cut.right, layout.X);
    EXPECT_EQ(cut.bottom, layout.Y);
    // An edge counts as inside, 14 being both the top and the left of this cell. 97 is past its
    // right edge of 96 and its bottom of 48.
    EXPECT_TRUE(plain.contains(14, 48));
    EXPECT_FALSE(plain.contains(97, 20));
}

TEST(GridGeometry, NumbersSitCentredInTheirStrips)
{
    const auto layout = grid_layout(516, 231, 20, 20);
    // Column 9 starts 3 pixels further left within its column than column 8.
    EXPECT_DOUBLE_EQ(velmora::column_number_x(layout, 8) - 7 * layout.W, 12 + 9.5 + 2);
    // Columns are 25 pixels wide here, so 9.5 and 6.5 are (25 - 6) / 2 and (25 - 12) / 2. The two
    // numbers stand at 198.5 and 220.5, which is 22 pixels apart instead of 25.
    EXPECT_DOUBLE_EQ(velmora::column_number_x(layout, 9) - 8 * layout.W, 12 + 6.5 + 2);
    EXPECT_EQ(velmora::row_number_x(9), 4);
    EXPECT_EQ(velmora::row_number_x(10), 0);
    // Rows lower than the top strip put their numbers above their rows.
    EXPECT_LT(velmora::row_number_y(layout, 2), 14 + layout.H);
    // The result is 12.5. Dividing by 2.0 keeps the half, which whole-number division would lose.
    EXPECT_DOUBLE_EQ(velmora::row_number_y(layout, 1), 14 + (11 - 14) / 2.0);
}

} // namespace

namespace {

TEST(FontSizeScale, Cases)
{
    // Sizes out of range stop at the ends: "9" gives the scale of "7", "-6" that of "1", and a
    // number too long for an integer the largest. "0", a lone sign and a word give 1.0, the same
    // as no size.
    for (const auto& [size, scale] : std::vector<std::pair<std::string, double>>{{"", 1.0},
                                                                                 {"3", 1.0},
                                                                                 {"1", 0.625},
                                                                                 {"7", 3.0},
                                                                                 {"9", 3.0},
                                                                                 {"+2", 1.5},
                                                                                 {"-1", 0.8125},
                                                                                 {"-6", 0.625},
                                                                                 {"+6", 3.0},
                                                                                 {"+", 1.0},
                                                                                 {"0", 1.0},
                                                                                 {"big", 1.0},
                                                                                 {"99999999999999999999", 3.0}}) {
        // Exact comparison of doubles works here because these scales, such as 0.8125 = 13 / 16,
        // have exact binary forms.
        EXPECT_EQ(velmora::font_size_scale(size), scale) << size;
    }
}

} // namespace
