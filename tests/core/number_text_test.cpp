// The number read from a text, and rounding halves to even.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Pins the two steps that lead from typed text to a whole number. The first reads the number a
// text starts with and yields 0 where there is none; the second rounds a double to long long, with
// halves going to the even neighbour. They are tested apart, each with a table of inputs and
// results.
TEST(NumberText, NumberReadFromText)
{
    // Reading stops at the first character that does not fit: "12px" is 12, and "2e" is 2 because
    // no exponent follows. D works as an exponent letter like E, while &H and &o start hexadecimal
    // and octal digits. "1e999" is too large for a double and gives 0, not infinity.
    for (const auto& [text, number] : std::vector<std::pair<const char*, double>>{
             {"12", 12},
             {"  12px", 12},
             {"\t\n-3", -3},
             {"+4.5", 4.5},
             {"2.6", 2.6},
             {".5", 0.5},
             {"999.5", 999.5},
             {"1E3", 1000},
             {"1d2", 100},
             {"2e", 2},
             {"2e-1x", 0.2},
             {"&H1F", 31},
             {"&o17", 15},
             {"&Hxyz", 0},
             {"abc", 0},
             {"", 0},
             {"-", 0},
             {".", 0},
             {"1e999", 0},
             {"0", 0},
             {"1e19", 1e19},
             {"-1e30", -1e30},
             {"1e-400", 0},
             // Blanks, tabs and line feeds count nowhere in the text.
             {"1 2", 12},
             {"- 3", -3},
             {"1\t2\n3", 123},
             {"2 .5", 2.5},
             {"1 E 3", 1000},
             {"&H 1 F", 31},
             {"& H1F", 31},
             {" 3C4", 3},
             {"3 C4", 3},
             {" \t\n", 0},
         }) {
        EXPECT_DOUBLE_EQ(velmora::number_read_from(text), number) << text;
    }
}

TEST(NumberText, RoundsHalvesToEven)
{
    // The largest long long has no exact double; converted, it becomes 2^63, one too many. Casting
    // a double outside the range is undefined in C++, so the limits must be tested before the
    // cast. 9223372036854774784.0 is the last double below 2^63 and comes through unchanged, while
    // -2^63 is exactly the least value.
    constexpr long long most = std::numeric_limits<long long>::max();
    constexpr long long least = std::numeric_limits<long long>::min();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const auto& [value, rounded] :
         std::vector<std::pair<double, long long>>{{2.5, 2},
                                                   {3.5, 4},
                                                   {12.5, 12},
                                                   {13.5, 14},
                                                   {2.6, 3},
                                                   {-2.5, -2},
                                                   {999.5, 1000},
                                                   {0.4, 0},
                                                   // Beyond the range of long long: the nearest end, never a wrap.
                                                   {infinity, most},
                                                   {-infinity, least},
                                                   {1e300, most},
                                                   {-1e300, least},
                                                   {1e19, most},
                                                   {1e30, most},
                                                   {-1e30, least},
                                                   {1e-300, 0},
                                                   {-1e-300, 0},
                                                   {9223372036854775808.0, most},
                                                   {-9223372036854775808.0, least},
                                                   {9223372036854774784.0, 9223372036854774784LL},
                                                   {-9223372036854777856.0, least}}) {
        EXPECT_EQ(velmora::rounded_half_to_even(value), rounded) << value;
    }
    // NaN compares false with every number, so range tests alone do not catch it; the expected
    // result is 0.
    EXPECT_EQ(velmora::rounded_half_to_even(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
