// Data read as CSV: quoted fields, escaped text, a header row and rows made
// as long as the longest record.
#include "data_to_table.h"
#include "case_names.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using velm62::DataToTableRequest;
using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

// Sets only what makes the data CSV; the cases rely on the request's defaults for everything else,
// such as no centring and no padding.
DataToTableRequest csv(bool header_row = false, int separator = ',')
{
    DataToTableRequest r;
    r.csv = true;
    r.header_row = header_row;
    r.separator = separator;
    return r;
}

using velmora::test::PrintTo;

struct CsvCase {
    const char* name;
    DataToTableRequest request;  // input and output are filled in by the test
    std::string data;
    std::string rows;  // what stands between the table's start and its end, "\n" for CR LF
    // Counts the header row too: "Name,Age" with two records after it makes 3.
    int row_count;
    // The fields of the longest record, wherever it stands: rows of one, three and two fields give
    // 3.
    int column_count;
};

class CsvTables : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvTables, WriteTheExpectedRows)
{
    const CsvCase& c = GetParam();
    TempDir dir;
    // The parameter is const and shared, so the paths of this test's own folder go into a copy.
    DataToTableRequest request = c.request;
    request.input = dir.write("data.csv", c.data);
    request.output = dir.file("table.htm");
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.size.rows, c.row_count);
    EXPECT_EQ(result.size.columns, c.column_count);
    EXPECT_EQ(read_file(request.output), crlf("\n<table>\n" + c.rows + "</table>\n"));
}

// Combines options that treat cells differently. The colour reaches every cell, the "&nbsp;" on
// either side only the body cells, and a number such as 5 stays aligned to the right although the
// text is centred.
DataToTableRequest padded_and_centred()
{
    DataToTableRequest r = csv(true);
    r.padding_spaces = 1;
    r.center_text = true;
    r.text_colour = "#102030";
    return r;
}

// A quote opens a quoted field only as the field's very first character: after a space or inside a
// word it is plain text and is escaped. A quoted field that never closes takes in the rest of the
// file, its line ends becoming "<br>". Fields that hold a number are aligned to the right, "1,5"
// among them once the separator is a semicolon. A header row alone still gets an empty tbody, but
// a file without records gets neither thead nor tbody. No naming function is passed, so the tests
// are numbered by position and a case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTables,
    testing::Values(
        CsvCase{"QuotedSeparator", csv(), "\"Smith, John\",42\n",
                "<tr><td>Smith, John</td>\n<td align=\"right\">42</td>\n</tr>\n", 1, 2},
        CsvCase{"DoubledQuote", csv(), "\"say \"\"hi\"\"\"\n", "<tr><td>say &quot;hi&quot;</td>\n</tr>\n", 1, 1},
        CsvCase{"LineBreakInQuotes", csv(), "\"one\r\ntwo\nthree\",x\n",
                "<tr><td>one<br>\ntwo<br>\nthree</td>\n<td>x</td>\n</tr>\n", 1, 2},
        CsvCase{"EmptyFields", csv(), "a,,b,\n",
                "<tr><td>a</td>\n<td>&nbsp;</td>\n<td>b</td>\n<td>&nbsp;</td>\n</tr>\n", 1, 4},
        CsvCase{"EmptyQuotedField", csv(), "\"\",x\n", "<tr><td>&nbsp;</td>\n<td>x</td>\n</tr>\n", 1, 2},
        CsvCase{"SpacesAroundFieldsStay", csv(), " a , \"b\" \n",
                "<tr><td> a </td>\n<td> &quot;b&quot; </td>\n</tr>\n", 1, 2},
        CsvCase{"LastLineWithoutLineEnd", csv(), "a\nb", "<tr><td>a</td>\n</tr>\n<tr><td>b</td>\n</tr>\n", 2, 1},
        CsvCase{"CrLfAndLf", csv(), "a\r\nb\nc\r\n",
                "<tr><td>a</td>\n</tr>\n<tr><td>b</td>\n</tr>\n<tr><td>c</td>\n</tr>\n", 3, 1},
        CsvCase{"ByteOrderMarkDropped", csv(), "\xEF\xBB\xBFid\n", "<tr><td>id</td>\n</tr>\n", 1, 1},
        CsvCase{"EmptyLinesMakeNoRows", csv(), "\n\r\na\n\n", "<tr><td>a</td>\n</tr>\n", 1, 1},
        CsvCase{"MarkupIsEscaped", csv(), "a<b>&c,\"x>y\"\n",
                "<tr><td>a&lt;b&gt;&amp;c</td>\n<td>x&gt;y</td>\n</tr>\n", 1, 2},
        CsvCase{"BackslashesMeanNothing", csv(), "\\TH a\\!b,c\\,d\n",
                "<tr><td>\\TH a\\!b</td>\n<td>c\\</td>\n<td>d</td>\n</tr>\n", 1, 3},
        CsvCase{"RaggedRowsAreFilledToTheLongest", csv(), "a\nb,c,d\ne,f\n",
                "<tr><td>a</td>\n<td>&nbsp;</td><td>&nbsp;</td>\n</tr>\n"
                "<tr><td>b</td>\n<td>c</td>\n<td>d</td>\n</tr>\n"
                "<tr><td>e</td>\n<td>f</td>\n<td>&nbsp;</td>\n</tr>\n",
                3, 3},
        CsvCase{"HeaderRow", csv(true), "Name,Age\nBob,42\nAnn\n",
                "<thead>\n<tr><th>Name</th>\n<th>Age</th>\n</tr>\n</thead>\n<tbody>\n"
                "<tr><td>Bob</td>\n<td align=\"right\">42</td>\n</tr>\n"
                "<tr><td>Ann</td>\n<td>&nbsp;</td>\n</tr>\n</tbody>\n",
                3, 2},
        CsvCase{"ShortHeaderRow", csv(true), "Name\nBob,42\n",
                "<thead>\n<tr><th>Name</th>\n<th>&nbsp;</th>\n</tr>\n</thead>\n<tbody>\n"
                "<tr><td>Bob</td>\n<td align=\"right\">42</td>\n</tr>\n</tbody>\n",
                2, 2},
        CsvCase{"HeaderRowAlone", csv(true), "Name,Age\n",
                "<thead>\n<tr><th>Name</th>\n<th>Age</th>\n</tr>\n</thead>\n<tbody>\n</tbody>\n", 1, 2},
        CsvCase{"PaddingCentringAndColour", padded_and_centred(), "H,\"\"\nx,5\n",
                "<thead>\n<tr><th><font color=\"#102030\">H</font></th>\n"
                "<th><font color=\"#102030\">&nbsp;</font></th>\n</tr>\n</thead>\n<tbody>\n"
                "<tr><td align=\"center\"><font color=\"#102030\">&nbsp;x&nbsp;</font></td>\n"
                "<td align=\"right\"><font color=\"#102030\">&nbsp;5&nbsp;</font></td>\n</tr>\n</tbody>\n",
                2, 2},
        CsvCase{"SemicolonSeparator", csv(false, ';'), "\"a;b\";1,5\n",
                "<tr><td>a;b</td>\n<td align=\"right\">1,5</td>\n</tr>\n", 1, 2},
        CsvCase{"TabSeparator", csv(false, '\t'), "a b\t\"c\td\"\n", "<tr><td>a b</td>\n<td>c\td</td>\n</tr>\n", 1, 2},
        CsvCase{"QuoteThatNeverCloses", csv(), "a,\"b,c\nd\n",
                "<tr><td>a</td>\n<td>b,c<br>\nd<br>\n</td>\n</tr>\n", 1, 2},
        CsvCase{"TextAfterAClosingQuote", csv(), "\"ab\"cd,e\n", "<tr><td>abcd</td>\n<td>e</td>\n</tr>\n", 1, 2},
        CsvCase{"StrayQuoteIsText", csv(), "ab\"cd,e\n", "<tr><td>ab&quot;cd</td>\n<td>e</td>\n</tr>\n", 1, 2},
        CsvCase{"EmptyFile", csv(true), "", "", 0, 0}));

// A spreadsheet's export: byte-order mark, CR LF, quoted separators, quotes
// and line breaks, an empty field and markup, read by the automatic rule.
TEST(CsvTable, ASpreadsheetExport)
{
    TempDir dir;
    DataToTableRequest request = csv(true);
    // FIXTURES is a string literal set by the build, joined to the file name at compile time.
    request.input = FIXTURES "/spreadsheet_export.csv";
    request.output = dir.file("table.htm");
    request.encoding = velm62::InputEncoding::automatic;
    // The page keeps the encoding found for the input, which is why the euro sign is expected
    // below as its three UTF-8 bytes.
    request.page_encoding = velm62::PageEncoding::follow_input;
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    // The header and three products. The line break inside the quoted "Two lines" note must not
    // start a fifth row.
    EXPECT_EQ(result.size.rows, 4);
    EXPECT_EQ(result.size.columns, 3);
    // A decimal point and a minus sign still make a number, so 12.50 and -3 are aligned to the
    // right, while the missing price becomes "&nbsp;" without alignment.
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
// A pipe cannot be read twice: a row is filled only to the longest record
// before it, and nothing is lost.
TEST(CsvTable, APipeIsReadOnce)
{
    TempDir dir;
    const std::string fifo = dir.file("data.fifo");
    // This has to be checked before the thread starts: a failed ASSERT leaves the function, and
    // destroying a thread that was not joined ends the whole program.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing waits until a reader opens it, and the reader waits likewise for
    // a writer, so the two ends need separate threads.
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        const std::string data = "a,b\nc\nd,e,f\n";
        if (fd >= 0) {
            // The 12 bytes fit in the pipe at once, so a single write takes them all and no loop
            // is needed.
            EXPECT_EQ(write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
            // Closing the only writing end is what gives the reader its end of file; without it
            // the conversion would wait forever.
            close(fd);
        }
    });
    DataToTableRequest request = csv();
    request.input = fifo;
    request.output = dir.file("table.htm");
    const velm62::DataToTableResult result = velm62::data_to_table(request);
    // Joined before the checks, as the thread uses this function's variables by reference.
    writer.join();
    EXPECT_EQ(result.size.rows, 3);
    // The count is the longest record of the whole input, though the rows for "a,b" and "c" were
    // written with two cells before the third record was seen.
    EXPECT_EQ(result.size.columns, 3);
    EXPECT_EQ(read_file(request.output),
              crlf("\n<table>\n<tr><td>a</td>\n<td>b</td>\n</tr>\n<tr><td>c</td>\n<td>&nbsp;</td>\n</tr>\n"
                   "<tr><td>d</td>\n<td>e</td>\n<td>f</td>\n</tr>\n</table>\n"));
}
#endif

// A field longer than any block of the reader, quoted and with a quote,
// goes over whole.
TEST(CsvTable, AFieldOfAMillionCharacters)
{
    TempDir dir;
    // 1 << 20 is 1048576 characters. The field holds this text twice with a quote between, 2097153
    // characters in all.
    const std::string field(1 << 20, 'x');
    DataToTableRequest request = csv();
    // The doubled quote in the middle stands for one quote and must not end the field, however the
    // reader's blocks happen to fall around it.
    request.input = dir.write("data.csv", "\"" + field + "\"\"" + field + "\",1\r\n");
    request.output = dir.file("table.htm");
    // Two columns show that the long field was neither cut nor split and that the 1 after it was
    // still found.
    EXPECT_EQ(velm62::data_to_table(request).size.columns, 2);
    EXPECT_EQ(read_file(request.output),
              crlf("\n<table>\n<tr><td>" + field + "&quot;" + field + "</td>\n<td align=\"right\">1</td>\n</tr>\n"
                   "</table>\n"));
}

} // namespace
