// Colour values (R + 256 x G + 65536 x B) and their colour texts ("#RRGGBB").
#pragma once

#include <string>
#include <string_view>

namespace velmora {

int RedOf(int colour);
int GreenOf(int colour);
int BlueOf(int colour);
int ComposeColor(int red, int green, int blue);

// "#" and two upper-case hexadecimal digits each for red, green and blue.
std::string HexColorText(int red, int green, int blue);
std::string ColorToHexText(int colour);

// Whether a typed colour part is acceptable: empty (it counts as 0), or at
// most three digits with a value of at most 255.
bool IsValidComponentText(std::string_view text);

} // namespace velmora
