// Numbers typed into text boxes: the number a text begins with, and rounding
// a half to the even neighbour.
#pragma once

#include <string_view>

namespace velmora {

// The number that begins the text, with blanks, tabs and line feeds anywhere
// in it ignored: an optional sign, digits with a decimal point and an
// exponent (E or D), or a hexadecimal (&H) or octal (&O) number; the rest of
// the text is ignored. 0 when no number begins the text.
double number_read_from(std::string_view text);

// A whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives
// 4). Values beyond the range of long long, infinities included, give its
// nearest end; NaN gives 0.
long long rounded_half_to_even(double value);

} // namespace velmora
