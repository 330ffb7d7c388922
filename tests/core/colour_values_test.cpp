// Colour values and their texts.
#include "text/colour_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks a colour held as one integer with red in the lowest byte, against its "#RRGGBB" text,
// which puts red first. The same table drives the split into three parts and the way back, and a
// second test covers the texts a user may enter for one part.
TEST(ColourValues, PartsAndTexts)
{
    // 65280 is 255 * 256, so its middle byte is full and the text shows green. 657930 has 10 in
    // each byte and shows that a single hex digit is padded to "0A".
    for (const auto& [colour, text] : std::vector<std::pair<int, std::string>>{{255, "#FF0000"},
                                                                               {65280, "#00FF00"},
                                                                               {16711680, "#0000FF"},
                                                                               {657930, "#0A0A0A"},
                                                                               {0, "#000000"},
                                                                               {16777215, "#FFFFFF"}}) {
        EXPECT_EQ(velmora::ColorToHexText(colour), text) << colour;
        // A round trip: splitting and composing must agree on the byte order, or red and blue
        // would change places.
        EXPECT_EQ(velmora::ComposeColor(velmora::RedOf(colour), velmora::GreenOf(colour), velmora::BlueOf(colour)),
                  colour);
    }
    EXPECT_EQ(velmora::HexColorText(1, 171, 255), "#01ABFF");
}

TEST(ColourValues, ComponentTexts)
{
    // The value decides, not the length alone: "007" passes and "256" is the first number too
    // large. Empty text is valid, but a sign or a blank is not.
    for (const auto& [text, valid] : std::vector<std::pair<const char*, bool>>{{"", true},
                                                                               {"0", true},
                                                                               {"255", true},
                                                                               {"007", true},
                                                                               {"256", false},
                                                                               {"12a", false},
                                                                               {"1000", false},
                                                                               {"-1", false},
                                                                               {" 1", false}}) {
        EXPECT_EQ(velmora::IsValidComponentText(text), valid) << text;
    }
}

} // namespace
