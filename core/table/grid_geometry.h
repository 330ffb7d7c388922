// Where the Table Creator's grid puts things, in pixels of its drawing area:
// the column width and row height, the table's right and bottom edges, and
// each cell's rectangle. Plain C++, so it is tested without a screen.
#pragma once

#include <string_view>

namespace velmora {

// The strip above the cells for the column numbers, and the left unit (the
// strip for the row numbers is twice as wide).
inline constexpr int grid_top_margin = 14;
inline constexpr int grid_left_unit = 6;

struct GridLayout {
    int W = 0; // column width
    int H = 0; // row height
    int X = 0; // right edge of the table
    int Y = 0; // bottom edge of the table
};

// Corners of a filled rectangle; both corners belong to it.
struct GridRect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

// The layout of a table of rows x cols in a drawing area of the given size.
GridLayout grid_layout(int scale_width, int scale_height, int rows, int cols);

// The rectangle of the cell (r, c) spanning rs rows and cs columns, cut at
// the table's right and bottom edges.
GridRect cell_rect(const GridLayout& layout, int r, int c, int rs, int cs);

// Where the number of column c and of row r are placed (top-left corner of
// the text); a column number's x may end in a half.
double column_number_x(const GridLayout& layout, int c);
int row_number_x(int r);
double row_number_y(const GridLayout& layout, int r);

// How much larger than normal a cell's text is drawn for its font size, as a
// browser sizes it: the sizes 1 to 7 (normal is 3; "+2" is 3 + 2), held
// within them; no size, or one without a number, is normal.
double font_size_scale(std::string_view size);

} // namespace velmora
