// The settings of a designed table outside its cells: the tab's check boxes,
// the table colours and the table's width, border, cell padding and spacing.
#pragma once

namespace velmora {

// A width, height, border, padding or spacing that is not specified.
constexpr int not_specified = -1;

// A unit of 0 means percent, any other value pixels.
struct TableLayout {
    int width = not_specified;
    int width_in_pixels = 1;
    int border = 1;
    int cell_padding = 4;
    int cell_spacing = 4;
    bool operator==(const TableLayout&) const = default;
};

struct TableOptions {
    bool add_html_wrapper = false;
    bool center_table = false;
    bool place_markers = false;
    bool use_table_colours = false;
    int text_colour = 0; // colour value, R + 256 G + 65536 B
    int background_colour = 0xFFFFFF;
    TableLayout layout;
    bool operator==(const TableOptions&) const = default;
};

} // namespace velmora
