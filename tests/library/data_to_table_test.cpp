// What reg_tbl writes for files of delimited values.
#include "data_to_table.h"
#include "case_names.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using velm62::DataToTableRequest;
using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

DataToTableRequest plain(int separator = ',', int padding = 0)
{
    DataToTableRequest r;
    r.separator = separator;
    r.padding_spaces = padding;
    return r;
}

std::string nbsp(int count)
{
    std::string spaces;
    for (int i = 0; i < count; ++i) spaces += "&nbsp;";
    return spaces;
}

using velmora::test::PrintTo;

struct TableCase {
    const char* name;
    DataToTableRequest request;  // input and output are filled in by the test
    std::string data;
    std::string rows;  // what stands between the table's start and its end
    int row_count;
    int column_count;
};

class Tables : public testing::TestWithParam<TableCase> {};

TEST_P(Tables, WriteTheExpectedRows)
{
    const TableCase& c = GetParam();
    TempDir dir;
    DataToTableRequest request = c.request;
    request.input = dir.write("data.csv", c.data);
    request.output = dir.file("table.htm");
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.size.rows, c.row_count);
    EXPECT_EQ(result.size.columns, c.column_count);
    EXPECT_EQ(read_file(request.output), crlf("\n<table>\n" + c.rows + "</table>\n"));
}

DataToTableRequest centred_text(int padding)
{
    DataToTableRequest r = plain(',', padding);
    r.center_text = true;
    return r;
}

DataToTableRequest coloured_text()
{
    DataToTableRequest r = plain();
    r.text_colour = "#FF0000";
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tables,
    testing::Values(
        TableCase{"WorkedExample", plain(',', 1), "Name,Age\nBob,42\nAlice\n",
                  "<tr><td>&nbsp;Name&nbsp;</td>\n<td>&nbsp;Age&nbsp;</td>\n</tr>\n"
                  "<tr><td>&nbsp;Bob&nbsp;</td>\n<td align=\"right\">&nbsp;42&nbsp;</td>\n</tr>\n"
                  "<tr><td>&nbsp;Alice&nbsp;</td>\n<td>&nbsp;</td>\n</tr>\n",
                  3, 2},
        TableCase{"EmptyMiddleCell", plain(), "a,,b\n", "<tr><td>a</td>\n<td>&nbsp;</td>\n<td>b</td>\n</tr>\n", 1, 3},
        TableCase{"EmptyMiddleCellWithPadding", plain(',', 1), "a,,b\n",
                  "<tr><td>&nbsp;a&nbsp;</td>\n<td>&nbsp;&nbsp;</td>\n<td>&nbsp;b&nbsp;</td>\n</tr>\n", 1, 3},
        TableCase{"TrailingSeparator", plain(), "a,b,\n", "<tr><td>a</td>\n<td>b</td>\n</tr>\n", 1, 2},
        TableCase{"BlanksAfterSeparatorsSkipped", plain(), "  a,   b\n", "<tr><td>a</td>\n<td>b</td>\n</tr>\n", 1, 2},
        TableCase{"SpacesInsideKeptAtTheEndDropped", plain(), "a  b  ,c\n",
                  "<tr><td>a  b</td>\n<td>c</td>\n</tr>\n", 1, 2},
        TableCase{"TabRunsCountAsOne", plain('\t'), "a\t\t b\n", "<tr><td>a</td>\n<td>b</td>\n</tr>\n", 1, 2},
        TableCase{"TabSeparatesWhenTheSeparatorIsSpace", plain(' '), "a  b\tc\n",
                  "<tr><td>a</td>\n<td>b</td>\n<td>c</td>\n</tr>\n", 1, 3},
        TableCase{"TabIsTextWithACommaSeparator", plain(), "a\tb\n", "<tr><td>a\tb</td>\n</tr>\n", 1, 1},
        TableCase{"CommaInASemicolonFile", plain(';'), "1,5;x\\;y\n",
                  "<tr><td align=\"right\">1,5</td>\n<td>x;y</td>\n</tr>\n", 1, 2},
        TableCase{"SignedNumbersRightAligned", plain(), "-5,+3,x\n",
                  "<tr><td align=\"right\">-5</td>\n<td align=\"right\">+3</td>\n<td>x</td>\n</tr>\n", 1, 3},
        TableCase{"HeaderRowGetsNeitherPaddingNorCentring", centred_text(2), "\\th Name,Age\n",
                  "<tr><th>Name</th>\n<th>Age</th>\n</tr>\n", 1, 2},
        TableCase{"NumberInAHeaderRowClosesWithItsTag", plain(), "\\TH 2026,x\n",
                  "<tr><th align=\"right\">2026</th>\n<th>x</th>\n</tr>\n", 1, 2},
        TableCase{"CentredText", centred_text(0), "abc,12\n",
                  "<tr><td align=\"center\">abc</td>\n<td align=\"right\">12</td>\n</tr>\n", 1, 2},
        TableCase{"LineBreakInACellAlignsTheRowToTheTop", plain(',', 1), "first\\!second,b\n",
                  "<tr><td valign=\"top\">&nbsp;first<br>\n&nbsp;second&nbsp;</td>\n"
                  "<td valign=\"top\">&nbsp;b&nbsp;</td>\n</tr>\n",
                  1, 2},
        TableCase{"BackslashOtherwiseKept", plain(), "a\\b,c\\\n", "<tr><td>a\\b</td>\n<td>c\\</td>\n</tr>\n", 1, 2},
        TableCase{"TextColour", coloured_text(), "x\n", "<tr><td><font color=\"#FF0000\">x</font></td>\n</tr>\n", 1,
                  1},
        TableCase{"MarkupUnchanged", plain(), "<b>x</b> & 50%\n", "<tr><td><b>x</b> & 50%</td>\n</tr>\n", 1, 1},
        TableCase{"ShortFirstRowStaysShort", plain(), "a\nb,c\nd\n",
                  "<tr><td>a</td>\n</tr>\n<tr><td>b</td>\n<td>c</td>\n</tr>\n"
                  "<tr><td>d</td>\n<td>&nbsp;</td>\n</tr>\n",
                  3, 2},
        TableCase{"OnlyBlankLines", plain(), "\n  \n\t\n", "", 0, 0},
        TableCase{"LongPaddingAsShortPadding", plain(',', 70), "a,,b\\!c\n",
                  "<tr><td valign=\"top\">" + nbsp(70) + "a" + nbsp(70) + "</td>\n<td valign=\"top\">" + nbsp(140) +
                      "</td>\n<td valign=\"top\">" +
                      nbsp(70) + "b<br>\n" + nbsp(70) + "c" + nbsp(70) + "</td>\n</tr>\n",
                  1, 3}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(DataToTable, TableAttributesWrapperAndCentring)
{
    TempDir dir;
    DataToTableRequest request = plain();
    request.input = dir.write("data.csv", "x\n");
    request.output = dir.file("table.htm");
    request.add_wrapper = true;
    request.center_table = true;
    request.background_colour = "#FFFFCC";
    request.width = 80;
    request.width_in_pixels = false;
    request.border = 0;
    request.cell_padding = 4;
    request.cell_spacing = 2;
    EXPECT_EQ(velm62::data_to_table(request).code, 0);
    EXPECT_EQ(read_file(request.output),
              crlf("<html>\n<head><title>\nTable formed from data in data.csv.\n</title></head>\n<body>\n"
                   "\n<center>\n<table width=\"80%\" border=\"0\" cellpadding=\"4\" cellspacing=\"2\" "
                   "bgcolor=\"#FFFFCC\">\n<tr><td>x</td>\n</tr>\n</table>\n</center>\n\n</body></html>\n"));

    request.add_wrapper = request.center_table = false;
    request.background_colour = "";
    request.width = 600;
    request.width_in_pixels = true;
    request.border = request.cell_padding = request.cell_spacing = -1;
    EXPECT_EQ(velm62::data_to_table(request).code, 0);
    EXPECT_EQ(read_file(request.output), crlf("\n<table width=\"600\">\n<tr><td>x</td>\n</tr>\n</table>\n"));
}

TEST(DataToTable, CountsMoreThanAHundredColumns)
{
    TempDir dir;
    std::string row;
    for (int i = 0; i < 120; ++i) row += std::to_string(i) + ",";
    DataToTableRequest request = plain();
    request.input = dir.write("wide.csv", row + "\n" + row + "\n");
    request.output = dir.file("table.htm");
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    EXPECT_EQ(result.size.rows, 2);
    EXPECT_EQ(result.size.columns, 120);
}

TEST(DataToTable, FileErrors)
{
    TempDir dir;
    DataToTableRequest request = plain();
    request.input = dir.file("missing.csv");
    request.output = dir.write("table.htm", "keep me");
    EXPECT_EQ(velm62::data_to_table(request).code, -1);
    EXPECT_EQ(read_file(request.output), "keep me");

    request.input = dir.write("data.csv", "a\n");
    request.output = dir.file("no/folder/table.htm");
    EXPECT_EQ(velm62::data_to_table(request).code, -2);
}

} // namespace
