// The checks of what is typed into the cell dialog before a cell takes it:
// its width, height and font size. (Whether its spans fit is the design's
// admission test, TableDesign::span_conflict.)
#pragma once

#include <string>
#include <string_view>

namespace velmora {

enum class CellDimension { width, height };

// Why a typed width or height cannot be taken, as the message says it (" Width
// in percent must be in the range 1 through 100."); empty when it can. An
// empty text means "not specified" and always passes. The whole number that
// will be stored is checked, so 100.4 percent passes as 100 and 0.5 fails as
// 0. Percentages run from 1 to 100, pixels from 10 to 1000.
std::string cell_size_refusal(CellDimension dimension, std::string_view typed, bool in_percent);

// Whether a typed font size is admissible: empty, a size from 1 to 6, or a
// "+" or "-" followed by an optional number from 0 to 6. Only digits may
// follow the sign.
bool is_admissible_font_size(std::string_view size);

} // namespace velmora
