/*
 * Computes the pixel layout of the table grid. The column width and row height are rounded to
 * whole pixels first, and the edges, cell rectangles and number positions all follow from them.
 */
#include "table/grid_geometry.h"

#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

int rounded(double value) { return static_cast<int>(rounded_half_to_even(value)); }

} // namespace

GridLayout grid_layout(int scale_width, int scale_height, int rows, int cols)
{
    // At least one row and column, so the divisions below never divide by zero.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    GridLayout layout;
    layout.W = rounded(static_cast<double>(scale_width - 2 * grid_left_unit) / cols);
    layout.H = rounded(static_cast<double>(scale_height - grid_top_margin) / rows);
    // Built from the rounded width, so it can differ from the drawing area: 315 pixels and 6
    // columns give W = 50 and X = 312.
    layout.X = cols * layout.W + 2 * grid_left_unit;
    layout.Y = rows * layout.H + grid_top_margin - 2;
    return layout;
}

GridRect cell_rect(const GridLayout& layout, int r, int c, int rs, int cs)
{
    GridRect rect;
    rect.top = grid_top_margin + (r - 1) * layout.H;
    rect.left = 2 * grid_left_unit + 2 + (c - 1) * layout.W;
    // The 2 leaves one free pixel between cells: with W = 50, column 1 fills 14 to 62 and column 2
    // starts at 64. The minimum cuts only spans that run past the table.
    rect.bottom = std::min(rect.top + rs * layout.H - 2, layout.Y);
    rect.right = std::min(rect.left + cs * layout.W - 2, layout.X);
    return rect;
}

double column_number_x(const GridLayout& layout, int c)
{
    // Two-digit numbers start further left so that they stay centred.
    const int indent = c <= 8 ? grid_left_unit : 2 * grid_left_unit;
    return (c - 1) * layout.W + 2 * grid_left_unit + (layout.W - indent) / 2.0 + 2;
}

int row_number_x(int r) { return r <= 9 ? grid_left_unit - 2 : 0; }

double row_number_y(const GridLayout& layout, int r)
{
    return (r - 1) * layout.H + grid_top_margin + (layout.H - grid_top_margin) / 2.0;
}

double font_size_scale(std::string_view size)
{
    constexpr std::array<double, 7> scales{0.625, 0.8125, 1.0, 1.125, 1.5, 2.0, 3.0};
    constexpr int normal = 3;
    // A number far outside the sizes is held first, so that it rounds.
    const double number = std::clamp(number_read_from(size), -10.0, 10.0);
    const bool relative = !size.empty() && (size.front() == '+' || size.front() == '-');
    // "+2" gives 2 + 3 = 5 and the scale 1.5; an unsigned 0 becomes normal on the next line.
    long browser_size = std::lround(number) + (relative ? normal : 0);
    if (!relative && browser_size < 1) browser_size = normal;
    return scales[static_cast<std::size_t>(std::clamp(browser_size, 1L, 7L) - 1)];
}

} // namespace velmora
