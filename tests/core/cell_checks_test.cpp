// What the cell dialog takes as a cell's width, height and font size.
#include "case_names.h"
#include "table/cell_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velmora::CellDimension;
using velmora::test::PrintTo;

// Two table-driven GoogleTest suites check what the cell dialog accepts as typed text. A size case
// carries the arguments of one call and the whole sentence expected back, so both the decision and
// its wording are tested; a font size case carries a text and a yes or no. The INSTANTIATE lists
// supply the cases, and GetParam hands one of them to the test body per run.
struct SizeCase {
    const char* name;
    CellDimension dimension;
    const char* typed;
    bool in_percent;
    std::string refusal; // empty when taken
};

class CellSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(CellSizes, AreTakenOrRefused)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(velmora::cell_size_refusal(c.dimension, c.typed, c.in_percent), c.refusal);
}

// The blank at the front is part of the expected text, since the test compares whole strings.
// These four sentences serve several cases, so a change of wording is made here once.
const std::string width_percent = " Width in percent must be in the range 1 through 100.";
const std::string width_pixels = " Width in pixels must be in the range 10 through 1000.";
const std::string height_percent = " Height in percent must be in the range 1 through 100.";
const std::string height_pixels = " Height in pixels must be in the range 10 through 1000.";

// The range applies to the rounded number: "100.4" becomes 100 and is taken, "9.4" becomes 9 and
// is refused, "9.5" becomes 10 and is taken. "0.5" lies halfway and goes to the even 0, below 1.
// No name generator is passed, so GoogleTest numbers the cases in list order, and a case inserted
// in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellSizes,
    testing::Values(SizeCase{"EmptyIsNotSpecified", CellDimension::width, "", true, ""},
                    SizeCase{"PercentSignIgnored", CellDimension::width, "50%", true, ""},
                    SizeCase{"RoundedToTheStoredNumber", CellDimension::width, "100.4", true, ""},
                    SizeCase{"HalfRoundsToEvenZero", CellDimension::width, "0.5", true, width_percent},
                    SizeCase{"NoNumberIsZero", CellDimension::width, "abc", true, width_percent},
                    SizeCase{"PixelsBelowTen", CellDimension::width, "5", false, width_pixels},
                    SizeCase{"PixelsUpToAThousand", CellDimension::width, "1000", false, ""},
                    SizeCase{"PixelsAboveAThousand", CellDimension::width, "1001", false, width_pixels},
                    SizeCase{"HeightAboveAHundredPercent", CellDimension::height, "101", true, height_percent},
                    SizeCase{"HeightRoundsBelowTenPixels", CellDimension::height, "9.4", false, height_pixels},
                    SizeCase{"HeightRoundsUpToTenPixels", CellDimension::height, "9.5", false, ""},
                    SizeCase{"HugeNumber", CellDimension::height, "1e300", true, height_percent}));

struct FontCase {
    const char* name;
    const char* size;
    bool admissible;
};

class FontSizes : public testing::TestWithParam<FontCase> {};

TEST_P(FontSizes, AreAdmissibleOrNot)
{
    EXPECT_EQ(velmora::is_admissible_font_size(GetParam().size), GetParam().admissible);
}

// The sign changes which digits count: "0" is refused but "+0" is taken, and a leading zero passes
// after a sign, as in "+06". With or without a plus, 7 is too large. Empty text and a lone sign
// are admissible, so a half-typed entry passes.
INSTANTIATE_TEST_SUITE_P(Cases, FontSizes,
                         testing::Values(FontCase{"Empty", "", true}, FontCase{"Three", "3", true},
                                         FontCase{"One", "1", true}, FontCase{"Six", "6", true},
                                         FontCase{"MinusOne", "-1", true}, FontCase{"PlusZero", "+0", true},
                                         FontCase{"PlusLeadingZero", "+06", true}, FontCase{"SignAlone", "+", true},
                                         FontCase{"Seven", "7", false}, FontCase{"Zero", "0", false},
                                         FontCase{"Ten", "10", false}, FontCase{"PlusSeven", "+7", false},
                                         FontCase{"Letter", "3a", false}, FontCase{"Decimal", "3.5", false},
                                         FontCase{"TwoMinus", "--3", false}, FontCase{"PlusMinus", "+-3", false},
                                         FontCase{"SignAfterDigit", "3+", false}, FontCase{"Blank", " 4", false},
                                         FontCase{"NonAscii", "\xC2\xB2", false}));

} // namespace
