// The number read from a text, and rounding halves to even.
#include "number_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two tables of inputs and expected results drive the loops over number_read_from and
// rounded_half_to_even. A row that fails is reported with its input, and the loop goes on to the
// rest.
TEST(NumberText, NumberReadFromText)
{
    // Text after the number is ignored, &H and &o read 1F and 17 as 31 and 15, and 1e999, too
    // large for a double, gives 0.
    for (const auto& [text, number] : std::vector<std::pair<const char*, double>>{
             {"12", 12},         {"  12px", 12},   {"\t\n-3", -3},  {"+4.5", 4.5},   {"2.6", 2.6},
             {".5", 0.5},        {"999.5", 999.5}, {"1E3", 1000},   {"1d2", 100},    {"2e", 2},
             {"2e-1x", 0.2},     {"&H1F", 31},     {"&o17", 15},    {"&Hxyz", 0},    {"abc", 0},
             {"", 0},            {"-", 0},         {".", 0},        {"1e999", 0},    {"0", 0},
         }) {
        EXPECT_DOUBLE_EQ(velmora::number_read_from(text), number) << text;
    }
}

TEST(NumberText, RoundsHalvesToEven)
{
    // Only exact ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.6 gives 3.
    for (const auto& [value, rounded] : std::vector<std::pair<double, long long>>{
             {2.5, 2}, {3.5, 4}, {12.5, 12}, {13.5, 14}, {2.6, 3}, {-2.5, -2}, {999.5, 1000}, {0.4, 0}}) {
        EXPECT_EQ(velmora::rounded_half_to_even(value), rounded) << value;
    }
}

} // namespace
