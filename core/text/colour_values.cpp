/*
 * Packs and unpacks colours by plain arithmetic with red in the lowest byte, so the hexadecimal
 * text reverses the number's order: 255 becomes "#FF0000".
 */
#include "text/colour_values.h"

#include <cstdio>

namespace velmora {

int RedOf(int colour) { return colour % 256; }
int GreenOf(int colour) { return colour % 65536 / 256; }
int BlueOf(int colour) { return colour / 65536; }
int ComposeColor(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

std::string HexColorText(int red, int green, int blue)
{
    // Seven characters and the NUL fill this exactly; the masks hold each part to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
    return text;
}

std::string ColorToHexText(int colour) { return HexColorText(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

bool IsValidComponentText(std::string_view text)
{
    // Checked first, so value stays within 999 and cannot overflow.
    if (text.size() > 3) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

} // namespace velmora
