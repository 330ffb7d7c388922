// What reg_tbl writes for files of delimited values, read line by line with
// their backslash markers or read as CSV.
#include "case_names.h"
#include "temp_dir.h"
#include "velm62.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#  include <fcntl.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

using velm62::DataToTableRequest;
using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

// csv is left as the request has it, so these cases take the line-by-line reading, in which \th,
// \! and a backslash before the separator are markers. The separator goes in as an int holding a
// character code.
DataToTableRequest plain(int separator = ',', int padding = 0)
{
    DataToTableRequest r;
    r.separator = separator;
    r.padding_spaces = padding;
    return r;
}

// The header flag comes before the separator, so a case that needs another separator must spell
// out the flag too, as csv(false, ';') does. Swapped arguments would still compile, since char and
// bool convert to each other.
DataToTableRequest csv(bool header_row = false, int separator = ',')
{
    DataToTableRequest r;
    r.csv = true;
    r.header_row = header_row;
    r.separator = separator;
    return r;
}

// Spells out long padding for the expected pages. A cell with padding 70 needs 70 of these on
// either side of its text, and an empty one 140 in a row.
std::string nbsp(int count)
{
    std::string spaces;
    for (int i = 0; i < count; ++i) spaces += "&nbsp;";
    return spaces;
}

using velmora::test::PrintTo;

// One input with the page it must give. The rows are written with plain \n and pass through crlf
// before the comparison, so a case must not write \r\n itself.
struct TableCase {
    const char* name;
    DataToTableRequest request; // input and output are filled in by the test
    std::string data;
    std::string rows; // what stands between the table's start and its end
    // Header rows count as well: "Name,Age\nBob,42\nAnn\n" read with a header row gives 3.
    int row_count;
    // The length of the longest row, not of the first: "a\nb,c\nd\n" gives 2.
    int column_count;
};

class Tables : public testing::TestWithParam<TableCase> {};

// Runs the cases of both instantiations below, the line-by-line ones and the CSV ones. Sizes and
// page are checked separately, because a wrong count can go with a correct page and the reverse.
TEST_P(Tables, WriteTheExpectedRows)
{
    const TableCase& c = GetParam();
    TempDir dir;
    // GetParam returns a const reference, so the case's request is copied before the file names
    // are filled in.
    DataToTableRequest request = c.request;
    request.input = dir.write("data.csv", c.data);
    request.output = dir.file("table.htm");
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.size.rows, c.row_count);
    EXPECT_EQ(result.size.columns, c.column_count);
    // The whole page is compared, not searched, so stray output before or after the table fails
    // too. The bare <table> tag holds as long as no case sets a width, border, spacing or
    // background.
    EXPECT_EQ(read_file(request.output), crlf("\n<table>\n" + c.rows + "</table>\n"));
}

// Centring applies to text cells, while numbers keep their right alignment: "abc,12" gives
// align="center" for abc and align="right" for 12.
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

// Line-by-line cases, with test names taken from TableCase::name, which must therefore be unique
// here and made of letters, digits and underscores. In WorkedExample the padding is 1: 42 is a
// number and goes to the right, and the row "Alice" is one cell short of the 2 columns, so a cell
// with a single &nbsp; is added. An empty cell that stands in the data is padded instead, so
// "a,,b" gets two &nbsp; in the middle with padding 1, and one with padding 0. A separator at the
// end of a line starts no further cell.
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
        TableCase{"SpacesInsideKeptAtTheEndDropped", plain(), "a  b  ,c\n", "<tr><td>a  b</td>\n<td>c</td>\n</tr>\n", 1,
                  2},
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
        TableCase{"TextColour", coloured_text(), "x\n", "<tr><td><font color=\"#FF0000\">x</font></td>\n</tr>\n", 1, 1},
        TableCase{"MarkupUnchanged", plain(), "<b>x</b> & 50%\n", "<tr><td><b>x</b> & 50%</td>\n</tr>\n", 1, 1},
        TableCase{"ShortFirstRowStaysShort", plain(), "a\nb,c\nd\n",
                  "<tr><td>a</td>\n</tr>\n<tr><td>b</td>\n<td>c</td>\n</tr>\n"
                  "<tr><td>d</td>\n<td>&nbsp;</td>\n</tr>\n",
                  3, 2},
        TableCase{"OnlyBlankLines", plain(), "\n  \n\t\n", "", 0, 0},
        TableCase{"LongPaddingAsShortPadding", plain(',', 70), "a,,b\\!c\n",
                  "<tr><td valign=\"top\">" + nbsp(70) + "a" + nbsp(70) + "</td>\n<td valign=\"top\">" + nbsp(140) +
                      "</td>\n<td valign=\"top\">" + nbsp(70) + "b<br>\n" + nbsp(70) + "c" + nbsp(70) +
                      "</td>\n</tr>\n",
                  1, 3}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// Converts the same input twice with one request object, first with the table's attributes set and
// then with most of them switched off, so the second half depends on the fields the first half
// left behind.
TEST(DataToTable, TableAttributesWrapperAndCentring)
{
    TempDir dir;
    DataToTableRequest request = plain();
    request.input = dir.write("data.csv", "x\n");
    request.output = dir.file("table.htm");
    // The wrapper adds the html, head and body tags, and its title names the input file without
    // its folder.
    request.add_wrapper = true;
    request.center_table = true;
    request.background_colour = "#FFFFCC";
    request.width = 80;
    // Decides how the width is written: 80 becomes "80%" here, and 600 further down becomes a
    // plain "600".
    request.width_in_pixels = false;
    // Zero is a real value and is written as border="0". Leaving the attribute out takes -1, as
    // the second conversion shows.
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
    // With -1 the three attributes vanish from the tag instead of being written as negative
    // numbers.
    request.border = request.cell_padding = request.cell_spacing = -1;
    EXPECT_EQ(velm62::data_to_table(request).code, 0);
    // The second page is shorter than the first and goes to the same file, so an exact match also
    // proves that the old contents were replaced and not partly overwritten.
    EXPECT_EQ(read_file(request.output), crlf("\n<table width=\"600\">\n<tr><td>x</td>\n</tr>\n</table>\n"));
}

TEST(DataToTable, CountsMoreThanAHundredColumns)
{
    TempDir dir;
    std::string row;
    // Every number is followed by a comma, the last one too. A trailing separator starts no cell
    // in this reading, so the count is 120 and not 121; read as CSV, the same line would have one
    // more field.
    for (int i = 0; i < 120; ++i) row += std::to_string(i) + ",";
    DataToTableRequest request = plain();
    request.input = dir.write("wide.csv", row + "\n" + row + "\n");
    request.output = dir.file("table.htm");
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    EXPECT_EQ(result.size.rows, 2);
    EXPECT_EQ(result.size.columns, 120);
}

// Checks the order in which the files are opened as well as the codes: a missing input must be
// noticed before an existing output is emptied.
TEST(DataToTable, FileErrors)
{
    TempDir dir;
    DataToTableRequest request = plain();
    request.input = dir.file("missing.csv");
    request.output = dir.write("table.htm", "keep me");
    EXPECT_EQ(velm62::data_to_table(request).code, VELM62_INPUT_NOT_OPENED);
    EXPECT_EQ(read_file(request.output), "keep me");

    request.input = dir.write("data.csv", "a\n");
    // The folder does not exist and the conversion does not create it, so the output fails
    // although the input is readable.
    request.output = dir.file("no/folder/table.htm");
    EXPECT_EQ(velm62::data_to_table(request).code, VELM62_OUTPUT_NOT_OPENED);
}

// The data read as CSV: quoted fields, escaped text, a header row and rows
// made as long as the longest record.
DataToTableRequest padded()
{
    DataToTableRequest r = csv();
    r.padding_spaces = 1;
    return r;
}

// The header flag is on to show what a header cell takes over: the colour, but neither padding nor
// centring. In a data cell the font tag encloses the padding, as in <font
// color="#102030">&nbsp;x&nbsp;</font>.
DataToTableRequest padded_and_centred()
{
    DataToTableRequest r = csv(true);
    r.padding_spaces = 1;
    r.center_text = true;
    r.text_colour = "#102030";
    return r;
}

// CSV cases. Rows are filled to the longest record of the file, even those before it: in
// "a\nb,c,d\ne,f\n" the longest has 3 fields, so the first row gets 2 extra cells and the last
// gets 1. A trailing separator does start an empty field here, so "a,,b," has 4. A quote opens a
// quoted field only as the field's first character; after a space or inside text it is printed as
// &quot;. A quote that never closes takes in the rest of the file, line ends included.
INSTANTIATE_TEST_SUITE_P(
    CsvCases, Tables,
    testing::Values(
        TableCase{"QuotedSeparator", csv(), "\"Smith, John\",42\n",
                  "<tr><td>Smith, John</td>\n<td align=\"right\">42</td>\n</tr>\n", 1, 2},
        TableCase{"DoubledQuote", csv(), "\"say \"\"hi\"\"\"\n", "<tr><td>say &quot;hi&quot;</td>\n</tr>\n", 1, 1},
        TableCase{"LineBreakInQuotes", csv(), "\"one\r\ntwo\nthree\",x\n",
                  "<tr><td>one<br>\ntwo<br>\nthree</td>\n<td>x</td>\n</tr>\n", 1, 2},
        TableCase{"EmptyFields", csv(), "a,,b,\n",
                  "<tr><td>a</td>\n<td>&nbsp;</td>\n<td>b</td>\n<td>&nbsp;</td>\n</tr>\n", 1, 4},
        TableCase{"EmptyQuotedField", csv(), "\"\",x\n", "<tr><td>&nbsp;</td>\n<td>x</td>\n</tr>\n", 1, 2},
        TableCase{"SpacesAroundFieldsStay", csv(), " a , \"b\" \n",
                  "<tr><td> a </td>\n<td> &quot;b&quot; </td>\n</tr>\n", 1, 2},
        TableCase{"LastLineWithoutLineEnd", csv(), "a\nb", "<tr><td>a</td>\n</tr>\n<tr><td>b</td>\n</tr>\n", 2, 1},
        TableCase{"CrLfAndLf", csv(), "a\r\nb\nc\r\n",
                  "<tr><td>a</td>\n</tr>\n<tr><td>b</td>\n</tr>\n<tr><td>c</td>\n</tr>\n", 3, 1},
        TableCase{"ByteOrderMarkDropped", csv(), "\xEF\xBB\xBFid\n", "<tr><td>id</td>\n</tr>\n", 1, 1},
        // An empty line is a record of one empty field; the last line end
        // starts none.
        TableCase{"EmptyLinesAreRows", csv(), "\n\r\na\n\n",
                  "<tr><td>&nbsp;</td>\n</tr>\n<tr><td>&nbsp;</td>\n</tr>\n<tr><td>a</td>\n</tr>\n"
                  "<tr><td>&nbsp;</td>\n</tr>\n",
                  4, 1},
        TableCase{"EmptyValueInOneColumn", csv(), "a\r\n\r\nb\r\n",
                  "<tr><td>a</td>\n</tr>\n<tr><td>&nbsp;</td>\n</tr>\n<tr><td>b</td>\n</tr>\n", 3, 1},
        TableCase{"EmptyLineFilledToTheLongest", csv(), "a,b\r\rc\r",
                  "<tr><td>a</td>\n<td>b</td>\n</tr>\n<tr><td>&nbsp;</td>\n<td>&nbsp;</td>\n</tr>\n"
                  "<tr><td>c</td>\n<td>&nbsp;</td>\n</tr>\n",
                  3, 2},
        TableCase{"LeadingEmptyLineIsTheHeaderRow", csv(true), "\nName\n",
                  "<thead>\n<tr><th>&nbsp;</th>\n</tr>\n</thead>\n<tbody>\n<tr><td>Name</td>\n</tr>\n</tbody>\n", 2, 1},
        TableCase{"OnlyALineEnd", csv(), "\r\n", "<tr><td>&nbsp;</td>\n</tr>\n", 1, 1},
        TableCase{"MarkupIsEscaped", csv(), "a<b>&c,\"x>y\"\n",
                  "<tr><td>a&lt;b&gt;&amp;c</td>\n<td>x&gt;y</td>\n</tr>\n", 1, 2},
        TableCase{"BackslashesMeanNothing", csv(), "\\TH a\\!b,c\\,d\n",
                  "<tr><td>\\TH a\\!b</td>\n<td>c\\</td>\n<td>d</td>\n</tr>\n", 1, 3},
        TableCase{"RaggedRowsAreFilledToTheLongest", csv(), "a\nb,c,d\ne,f\n",
                  "<tr><td>a</td>\n<td>&nbsp;</td><td>&nbsp;</td>\n</tr>\n"
                  "<tr><td>b</td>\n<td>c</td>\n<td>d</td>\n</tr>\n"
                  "<tr><td>e</td>\n<td>f</td>\n<td>&nbsp;</td>\n</tr>\n",
                  3, 3},
        TableCase{"HeaderRow", csv(true), "Name,Age\nBob,42\nAnn\n",
                  "<thead>\n<tr><th>Name</th>\n<th>Age</th>\n</tr>\n</thead>\n<tbody>\n"
                  "<tr><td>Bob</td>\n<td align=\"right\">42</td>\n</tr>\n"
                  "<tr><td>Ann</td>\n<td>&nbsp;</td>\n</tr>\n</tbody>\n",
                  3, 2},
        TableCase{"ShortHeaderRow", csv(true), "Name\nBob,42\n",
                  "<thead>\n<tr><th>Name</th>\n<th>&nbsp;</th>\n</tr>\n</thead>\n<tbody>\n"
                  "<tr><td>Bob</td>\n<td align=\"right\">42</td>\n</tr>\n</tbody>\n",
                  2, 2},
        TableCase{"HeaderRowAlone", csv(true), "Name,Age\n",
                  "<thead>\n<tr><th>Name</th>\n<th>Age</th>\n</tr>\n</thead>\n<tbody>\n</tbody>\n", 1, 2},
        TableCase{"PaddingAfterALineBreak", padded(), "\"one\ntwo\"\n",
                  "<tr><td>&nbsp;one<br>\n&nbsp;two&nbsp;</td>\n</tr>\n", 1, 1},
        TableCase{"PaddingCentringAndColour", padded_and_centred(), "H,\"\"\nx,5\n",
                  "<thead>\n<tr><th><font color=\"#102030\">H</font></th>\n"
                  "<th><font color=\"#102030\">&nbsp;</font></th>\n</tr>\n</thead>\n<tbody>\n"
                  "<tr><td align=\"center\"><font color=\"#102030\">&nbsp;x&nbsp;</font></td>\n"
                  "<td align=\"right\"><font color=\"#102030\">&nbsp;5&nbsp;</font></td>\n</tr>\n</tbody>\n",
                  2, 2},
        TableCase{"SemicolonSeparator", csv(false, ';'), "\"a;b\";1,5\n",
                  "<tr><td>a;b</td>\n<td align=\"right\">1,5</td>\n</tr>\n", 1, 2},
        TableCase{"TabSeparator", csv(false, '\t'), "a b\t\"c\td\"\n", "<tr><td>a b</td>\n<td>c\td</td>\n</tr>\n", 1,
                  2},
        TableCase{"QuoteThatNeverCloses", csv(), "a,\"b,c\nd\n", "<tr><td>a</td>\n<td>b,c<br>\nd<br>\n</td>\n</tr>\n",
                  1, 2},
        TableCase{"TextAfterAClosingQuote", csv(), "\"ab\"cd,e\n", "<tr><td>abcd</td>\n<td>e</td>\n</tr>\n", 1, 2},
        TableCase{"StrayQuoteIsText", csv(), "ab\"cd,e\n", "<tr><td>ab&quot;cd</td>\n<td>e</td>\n</tr>\n", 1, 2},
        TableCase{"EmptyFile", csv(true), "", "", 0, 0}));

// A spreadsheet's export: byte-order mark, CR LF, quoted separators, quotes
// and line breaks, an empty field and markup, read by the automatic rule.
TEST(CsvTable, ASpreadsheetExport)
{
    TempDir dir;
    DataToTableRequest request = csv(true);
    // FIXTURES must expand to a string literal, because it is joined to the file name by literal
    // concatenation.
    request.input = FIXTURES "/spreadsheet_export.csv";
    request.output = dir.file("table.htm");
    request.encoding = velm62::InputEncoding::automatic;
    // The page keeps the encoding found in the input, so the euro sign is expected as its three
    // UTF-8 bytes E2 82 AC, with no byte-order mark in front of the first heading.
    request.page_encoding = velm62::PageEncoding::follow_input;
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    // The header and three products. The line break inside the quoted "Two lines" field starts no
    // row of its own.
    EXPECT_EQ(result.size.rows, 4);
    EXPECT_EQ(result.size.columns, 3);
    EXPECT_EQ(read_file(request.output),
              crlf("\n<table>\n<thead>\n<tr><th>Product</th>\n<th>Price (\xE2\x82\xAC)</th>\n<th>Notes</th>\n</tr>\n"
                   "</thead>\n<tbody>\n"
                   "<tr><td>Widget, large</td>\n<td align=\"right\">12.50</td>\n"
                   "<td>Says &quot;best&quot; on the box</td>\n</tr>\n"
                   "<tr><td>Gadget</td>\n<td align=\"right\">-3</td>\n<td>Two<br>\nlines</td>\n</tr>\n"
                   "<tr><td>Bolt</td>\n<td>&nbsp;</td>\n<td>&lt;b&gt; &amp; more</td>\n</tr>\n"
                   "</tbody>\n</table>\n"));
}

#if !defined(_WIN32)
// Converts data that comes through a pipe, which cannot be read twice.
velm62::DataToTableResult converted_from_pipe(const TempDir& dir, const std::string& data, DataToTableRequest& request)
{
    const std::string fifo = dir.file("data.fifo");
    // mkfifo fails if the path exists, so this helper can be called once for each TempDir.
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing waits until someone opens it for reading. The writer therefore
    // needs a thread of its own, or it would block before data_to_table could start to read.
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        // The data fits in the pipe, so the writer never waits for a reader
        // that stopped early.
        if (fd >= 0) {
            EXPECT_EQ(write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
            // Closing the last writing end is what gives the reader its end of file; without it
            // the conversion would wait for more data.
            close(fd);
        }
    });
    // The caller's request is changed: after the call its input names the pipe, no longer the file
    // it had before.
    request.input = fifo;
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    // The thread uses fifo and data by reference, so it must end before this function returns.
    // Destroying a std::thread that was not joined would also terminate the program.
    writer.join();
    return result;
}

// A pipe cannot be read twice: a row is filled only to the longest record
// before it, and nothing is lost.
TEST(CsvTable, APipeIsReadOnce)
{
    TempDir dir;
    DataToTableRequest request = csv();
    request.output = dir.file("table.htm");
    // The second row is filled to 2 cells, the longest length seen by then. The third record has 3
    // fields, which raises the column count to 3 but leaves the two rows already passed as they
    // are.
    const velm62::DataToTableResult result = converted_from_pipe(dir, "a,b\nc\nd,e,f\n", request);
    EXPECT_EQ(result.size.rows, 3);
    EXPECT_EQ(result.size.columns, 3);
    EXPECT_EQ(read_file(request.output),
              crlf("\n<table>\n<tr><td>a</td>\n<td>b</td>\n</tr>\n<tr><td>c</td>\n<td>&nbsp;</td>\n</tr>\n"
                   "<tr><td>d</td>\n<td>e</td>\n<td>f</td>\n</tr>\n</table>\n"));
}
#endif

// A record of more fields than a table takes is refused, naming the line on
// which it begins, before anything is written: every other row would be
// filled to its length.
TEST(CsvTable, ARecordOfTooManyFieldsIsRefused)
{
    // A line of n separators has n + 1 fields, so one separator less than the limit gives exactly
    // the limit. too_wide has one separator more and exceeds the limit by one field.
    const std::string widest(VELM62_MOST_CSV_FIELDS - 1, ','); // that many fields
    const std::string too_wide(VELM62_MOST_CSV_FIELDS, ',');
    struct Case {
        std::string data;
        std::uint64_t line; // 0: accepted
    };
    for (const auto& [data, line] : std::vector<Case>{
             {"a\n" + widest + "\n", 0},
             {too_wide, 1},
             {"a\n\r\n\"x\ny\"\r" + too_wide + "\nb\n", 5},
             {"a\n\"one\ntwo\"" + too_wide + "\n", 2},
         }) {
        TempDir dir;
        DataToTableRequest request = csv();
        request.input = dir.write("data.csv", data);
        // An existing page is put in place so that a refusal can be told from a conversion that
        // had already begun to write.
        request.output = dir.write("table.htm", "old page");
        const velm62::DataToTableResult result = velm62::data_to_table(request);
        if (line == 0) {
            EXPECT_EQ(result.code, 0);
            EXPECT_EQ(result.size.columns, VELM62_MOST_CSV_FIELDS);
            // The accepted input is not sent through the pipe as well; the streamed check below is
            // for refused records.
            continue;
        }
        EXPECT_EQ(result.code, VELM62_TOO_MANY_FIELDS) << line;
        EXPECT_EQ(result.line, line);
        EXPECT_EQ(read_file(request.output), "old page");
#if !defined(_WIN32)
        // Read once, the record stops the conversion where it begins.
        const velm62::DataToTableResult streamed = converted_from_pipe(dir, data, request);
        // The pipe must give the same code and line as the file. What stands in the output
        // afterwards is not compared for this path.
        EXPECT_EQ(streamed.code, VELM62_TOO_MANY_FIELDS);
        EXPECT_EQ(streamed.line, line);
#endif
    }
}

// A CR LF split between two blocks of the reader ends one record: the LF
// starts no empty one. Lines of each length put some CR at every block's end.
TEST(CsvTable, LineEndsAcrossBlocks)
{
    TempDir dir;
    // The data is plain ASCII, which has the same bytes in both encodings, so the expected number
    // of rows does not depend on the one chosen.
    for (const auto encoding : {velm62::InputEncoding::windows1252, velm62::InputEncoding::utf8}) {
        for (std::size_t length = 1; length <= 4; ++length) {
            // Each line takes length + 2 bytes, so the data comes to 300000 bytes every time:
            // 100000 lines of 3 bytes for length 1, down to 50000 lines of 6 for length 4.
            const int lines = 300000 / static_cast<int>(length + 2);
            std::string data;
            for (int i = 0; i < lines; ++i) data += std::string(length, 'x') + "\r\n";
            DataToTableRequest request = csv();
            request.input = dir.write("data.csv", data);
            request.output = dir.file("table.htm");
            request.encoding = encoding;
            // An LF taken for a line end of its own would add an empty record, and the count would
            // come out above lines.
            EXPECT_EQ(velm62::data_to_table(request).size.rows, lines) << length;
        }
    }
}

// A field longer than any block of the reader, quoted and with a quote,
// goes over whole.
TEST(CsvTable, AFieldOfAMillionCharacters)
{
    TempDir dir;
    // 1 << 20 is 1048576 characters. The field below joins two such runs with a doubled quote
    // between them, 2097153 characters once the pair is read as one quote.
    const std::string field(1 << 20, 'x');
    DataToTableRequest request = csv();
    request.input = dir.write("data.csv", "\"" + field + "\"\"" + field + "\",1\r\n");
    request.output = dir.file("table.htm");
    // The second column proves that the reader still found the closing quote after the long text
    // and went on with the record.
    EXPECT_EQ(velm62::data_to_table(request).size.columns, 2);
    EXPECT_EQ(read_file(request.output), crlf("\n<table>\n<tr><td>" + field + "&quot;" + field +
                                              "</td>\n<td align=\"right\">1</td>\n</tr>\n"
                                              "</table>\n"));
}

} // namespace
