// Table files: the exact text written, reading it back (tolerantly where the
// format allows, refusing damaged files with a reason), and saving through a
// temporary file.
#include "encoding/windows1252.h"
#include "table/table_file.h"

#include "case_names.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using velmora::read_table_file_text;
using velmora::table_file_text;
using velmora::TableCell;
using velmora::TableFile;
using velmora::test::TempDir;

// Every saved field of a cell, for comparing cells.
auto fields(const TableCell& x)
{
    // The tuple holds references, not copies, so it must be compared while both cells still exist,
    // as expect_same_cells does within one expression. A field missing from this list would differ
    // between two cells without any test noticing.
    return std::tie(x.RowSpan, x.ColSpan, x.TextColor, x.BackgroundColor, x.Content, x.OwnerRow, x.OwnerCol, x.Align,
                    x.VAlign, x.Width, x.WidthInPixels, x.FontFace, x.FontSize, x.Height, x.HeightInPixels);
}

// Uses EXPECT checks only, so one run reports each differing cell instead of stopping at the
// first.
void expect_same_cells(const velmora::TableDesign& actual, const velmora::TableDesign& expected)
{
    EXPECT_EQ(actual.intNumRows, expected.intNumRows);
    EXPECT_EQ(actual.intNumCols, expected.intNumCols);
    // Runs to grid_limit rather than to the table's own size, so cells outside the table and cells
    // hidden under a span are compared as well. LoadedDesignStartsFresh depends on this.
    for (int r = 1; r <= velmora::grid_limit; ++r) {
        for (int c = 1; c <= velmora::grid_limit; ++c) {
            EXPECT_TRUE(fields(actual.cell(r, c)) == fields(expected.cell(r, c))) << "cell " << r << ", " << c;
        }
    }
}

// A refusal is recorded as a failure together with the reader's reason, and an empty TableFile is
// returned. The calling test therefore carries on, and its later checks may fail as a consequence
// of that first failure.
TableFile read_ok(std::string_view text)
{
    // Not const, so that the table can be moved out of the variant at the end.
    auto result = read_table_file_text(text);
    if (const auto* reason = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << "refused: " << *reason;
        return {};
    }
    return std::get<TableFile>(std::move(result));
}

// Only text ended by CR LF counts as a line: "a\r\nb" gives just "a". A line break inside a quoted
// text splits it too, so line numbers and counts are reliable only for tables whose texts hold no
// breaks.
std::vector<std::string> crlf_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The condition assigns end before anything reads it, and the step moves past both characters
    // of the line end.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Leaves the cells as FitCellsToGrid sets them, so tests can change one thing at a time. With no
// line breaks in its texts, the saved file has 4 lines for the table, 7 for each cell and 1 for
// the output name.
TableFile small_table(int rows, int cols)
{
    TableFile table;
    table.design.FitCellsToGrid(rows, cols);
    table.output_file = "table.htm";
    return table;
}

TEST(table_file_text, OneByOneTableWithStartValues)
{
    // Four lines describe the table, seven the single cell, and the last is the output file name.
    // Among the cell's three texts, the content and the font face are quoted even when empty,
    // while an empty font size is a blank line.
    EXPECT_EQ(table_file_text(small_table(1, 1)),
              " 0             0             0 \r\n"
              " 1             1 \r\n"
              "-1             1             1             4             4 \r\n"
              " 0             0             16777215 \r\n"
              " 1             1 \r\n"
              " 2147483647    2147483647 \r\n"
              " 1             1 \r\n"
              " 0             0            -1             1            -1             1 \r\n"
              "\"\"\r\n"
              "\"\"\r\n"
              "\r\n"
              "table.htm\r\n");
}

TEST(table_file_text, NumbersStartInPrintZones)
{
    TableFile table = small_table(1, 1);
    // Zero, a positive and a negative number show how the sign column is used; the other two are
    // the ends of the 16-bit range.
    table.options.layout = {0, 1, -1, 32767, -32768};
    table.options.use_table_colours = true;
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
    // cannot be written as one negated int literal.
    table.options.text_colour = -2147483647 - 1;
    table.options.background_colour = 2147483647;
    const std::vector<std::string> lines = crlf_lines(table_file_text(table));
    // Stops the test here if lines are missing, since lines[2] and lines[3] are read below without
    // a check.
    ASSERT_GE(lines.size(), 4u);

    // 0, 1 and -1: the digits in columns 2, 16 and 30, the minus in 29.
    const std::string& layout = lines[2];
    // A zone is 14 columns wide, its first column kept for the sign. The expected text adds up as
    // 2 + 13 + 1 + 12 + 3 = 31 characters, which puts the second digit in column 16 and the minus
    // in column 29.
    EXPECT_EQ(layout.substr(0, 31), " 0" + std::string(13, ' ') + "1" + std::string(12, ' ') + "-1 ");
    // The first 28 characters were checked just above, so they are taken from the line itself and
    // only the rest is spelled out. The fourth number starts in column 44 and the minus of the
    // fifth stands in column 57.
    EXPECT_EQ(layout, layout.substr(0, 28) + "-1             32767        -32768 ");
    // The widest numbers still leave their zone's last columns blank.
    EXPECT_EQ(lines[3], " 1            -2147483648    2147483647 ");
}

TEST(TableFile, DesignedTableSurvivesSaveAndLoad)
{
    TableFile table;
    velmora::TableOptions& options = table.options;
    options.add_html_wrapper = true;
    options.center_table = true;
    options.place_markers = true;
    options.use_table_colours = true;
    options.text_colour = 0x302010;
    options.background_colour = 0;
    options.layout = {80, 0, 2, 5, -1};

    velmora::TableDesign& design = table.design;
    // The grid gets its size before the spans are set, as both spans need cells that exist in a 3
    // x 4 table.
    design.FitCellsToGrid(3, 4);
    // The arguments are row, column, rows spanned and columns spanned. This cell covers rows 1 and
    // 2 of columns 2 and 3, and the next call makes (3, 1) fill the whole third row.
    design.change_span(1, 2, 2, 2);
    design.change_span(3, 1, 1, 4);
    TableCell& first = design.cell(1, 1);
    first.Content = "say \"hi\"";
    first.TextColor = 0xFF0000;
    first.BackgroundColor = 0x00FFFF;
    first.FontFace = "Arial, \"Narrow\"";
    first.FontSize = "+2";
    first.Align = 3;
    first.VAlign = 2;
    first.Width = 50;
    first.WidthInPixels = 0;
    first.Height = 20;
    design.cell(1, 2).Content = "first\r\nsecond";
    design.cell(1, 4).Content = "\xC3\xBD, \xCE\xA9 and \xE4\xB8\xAD"; // ý, Ω and 中
    design.cell(2, 1).Content = "a, b";
    // Cell (2, 2) is hidden by the span of (1, 2). Its text must still be saved and loaded, so
    // that it is not lost while the span exists.
    design.cell(2, 2).Content = "kept under the span";
    // Comes after the contents are set, because the texts typed above have to stay as they are and
    // only cells without one receive a marker.
    design.ApplyPlaceMarkers(true); // (2, 4) and (3, 1) get R2C4 and R3C1
    table.output_file = "out, final \xC3\xA9.htm";

    const TempDir folder;
    const std::string path = folder.file("design.tbl");
    ASSERT_TRUE(velmora::SaveTableFile(path, table));

    // The file: double quotes as code 253, ý as its entity, characters
    // outside Windows-1252 as references, the line break inside the quotes,
    // the file name's own bytes.
    const std::string bytes = velmora::test::read_file(path);
    // A hex escape takes in every hex digit that follows it. \xFD ends here only because "h", "N"
    // and the quote are not hex digits; a text starting with a letter from a to f would need the
    // literal split in two.
    EXPECT_NE(bytes.find("\r\n\"say \xFDhi\xFD\"\r\n\"Arial, \xFDNarrow\xFD\"\r\n+2\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\"first\r\nsecond\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\"&yacute;, &#937; and &#20013;\"\r\n"), std::string::npos);
    // The é of the name stays the two bytes C3 A9, unlike the cell texts, which are converted to
    // Windows-1252.
    EXPECT_TRUE(bytes.ends_with("\r\nout, final \xC3\xA9.htm\r\n"));

    const auto loaded = velmora::LoadTableFile(path);
    // The message after << is evaluated only when the assertion fails, that is, when the variant
    // does hold the reason. Otherwise std::get would throw.
    ASSERT_TRUE(std::holds_alternative<TableFile>(loaded)) << std::get<std::string>(loaded);
    const TableFile& back = std::get<TableFile>(loaded);
    EXPECT_EQ(back.options, options);
    EXPECT_EQ(back.output_file, table.output_file);
    // Every character comes back as it was typed.
    expect_same_cells(back.design, design);
    EXPECT_EQ(back.design.cell(2, 4).Content, "R2C4");
}

// A plain text that would not read back as itself is written quoted.
TEST(TableFile, FontSizesOfAnyShapeSurvive)
{
    for (const std::string size : {"+2", "12  ", " 3", "\"4\"", "5\r\n6", "7\n", "\xC3\xBD"}) {
        SCOPED_TRACE(size);
        TableFile table = small_table(1, 1);
        table.design.cell(1, 1).FontSize = size;
        const TableFile back = read_ok(table_file_text(table));
        EXPECT_EQ(back.design.cell(1, 1).FontSize, size);
    }
    TableFile plain = small_table(1, 1);
    plain.design.cell(1, 1).FontSize = "-1";
    EXPECT_EQ(crlf_lines(table_file_text(plain))[10], "-1");
}

// Windows-1252 texts whose bytes are also valid UTF-8 would be read back as
// UTF-8 ("Æ’" as "ƒ"); such a file is written in UTF-8 and reads back as
// typed, its file name too.
TEST(TableFile, TextsThatLookLikeUtf8InWindows1252ComeBackAsTyped)
{
    // In Windows-1252, Æ’ is the bytes C6 92, which in UTF-8 are the one character U+0192, ƒ. In
    // the same way É” is C9 94 and Â© is C2 A9, each a valid two-byte UTF-8 sequence.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\xC3\x86\xE2\x80\x99", "table.htm"},                   // Æ’, the bytes of ƒ
        {"CAF\xC3\x89\xE2\x80\x9D", "caf\xC3\xA9.htm"},          // CAFÉ” and a UTF-8 name
        {"\xC3\x82\xC2\xA9 \xC3\xBD \xE2\x9C\x93", "table.htm"}, // Â©, ý and ✓
        {"\xC3\x86\xE2\x80\x99", "&#937; \xCE\xA9.htm"},         // a reference in a name stays one
    };
    for (const auto& [content, name] : cases) {
        SCOPED_TRACE(content);
        TableFile table = small_table(1, 2);
        // The same text goes into all three text fields of a cell, spread over two cells, so that
        // content, font face and font size are each tested with it.
        table.design.cell(1, 1).Content = content;
        table.design.cell(1, 2).FontFace = content;
        table.design.cell(1, 2).FontSize = content;
        table.output_file = name;
        const TableFile back = read_ok(table_file_text(table));
        expect_same_cells(back.design, table.design);
        EXPECT_EQ(back.output_file, name);
    }
}

TEST(TableFile, LargestTableHasOneLinePerField)
{
    TableFile table = small_table(20, 20);
    const std::string text = table_file_text(table);
    // That is 4 + 2800 + 1 = 2805 lines. The count holds because the cells' texts contain no line
    // breaks.
    EXPECT_EQ(crlf_lines(text).size(), 4u + 20u * 20u * 7u + 1u);
    const TableFile back = read_ok(text);
    EXPECT_EQ(back.design.intNumRows, 20);
    EXPECT_EQ(back.design.intNumCols, 20);
}

TEST(read_table_file_text, ReadsWhatOtherEditorsWrite)
{
    // LF line ends, commas, a plus sign, a quoted text followed by more on
    // its line, blanks around plain texts, a Windows-1252 file name.
    const std::string text = "0,1, 0\n"
                             "1 2\n"
                             "-1 1 1 4 4\n"
                             "1 255 65280\n"
                             "1,+2\n"
                             "2147483647 2147483647\n"
                             "1 1\n"
                             "1,2,-1,1,-1,1\n"
                             "  \"He said \xFDhi\xFD in caf\xE9\" ignored, \"too\"\n"
                             "\"Times\"\n"
                             "   +3  \n"
                             "0 0\n"
                             "2147483647 2147483647\n"
                             "1 1\n"
                             "0 0 -1 1 -1 1\n"
                             "\"\"\n"
                             "\"\"\n"
                             "\n"
                             "  caf\xE9, final.htm  ";
    // The table has one row and two columns. The first cell spans both, so the second is written
    // with spans 0 0 and owner 1 1. The last line has no line end and is still accepted.
    const TableFile table = read_ok(text);
    EXPECT_TRUE(table.options.center_table);
    EXPECT_FALSE(table.options.add_html_wrapper);
    EXPECT_TRUE(table.options.use_table_colours);
    EXPECT_EQ(table.options.text_colour, 255);
    EXPECT_EQ(table.options.background_colour, 65280);
    const TableCell& x = table.design.cell(1, 1);
    EXPECT_EQ(x.ColSpan, 2);
    // Code 253 turns back into a double quote and the byte E9 into the two UTF-8 bytes of é.
    // Whatever follows the closing quote on that line is dropped, even another quoted text.
    EXPECT_EQ(x.Content, "He said \"hi\" in caf\xC3\xA9");
    EXPECT_EQ(x.FontFace, "Times");
    // A plain text loses the blanks before it but keeps those after it.
    EXPECT_EQ(x.FontSize, "+3  ");
    EXPECT_EQ(x.Align, 1);
    // A covered cell is stored with span 0, which tells it apart from a visible one.
    EXPECT_EQ(table.design.cell(1, 2).RowSpan, 0);
    // The comma belongs to the name, since commas separate only numbers. E9 followed by a comma
    // cannot be UTF-8, and the byte comes back as é in UTF-8.
    EXPECT_EQ(table.output_file, "caf\xC3\xA9, final.htm  ");
}

// The UTF-16 code units of valid UTF-8 text.
std::u16string utf16_units(std::string_view utf8)
{
    // The bytes are not checked: the lead byte alone decides how many following bytes are read, so
    // the text passed in must be complete, valid UTF-8.
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the lead byte's payload bits: mask 1F for two bytes, 0F for three, 07
        // for four. For ř, bytes C5 99, this gives 5, and the loop below makes it 5 * 64 + 0x19 =
        // 0x159.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Characters beyond U+FFFF need two units. For U+1F600 the remainder is 0xF600: its upper
        // ten bits are 0x3D and its lower ten 0x200, giving D83D and DE00.
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
        i += length;
    }
    return units;
}

// A table file saved by an editor in UTF-8 or UTF-16 reads as the same
// design as the Windows-1252 file the Table Creator writes.
TEST(read_table_file_text, ReadsUnicodeFilesAsInputFilesAreRead)
{
    TableFile table = small_table(1, 2);
    // "ř → ä ý" in a quote, with the name of the file "é.htm".
    table.design.cell(1, 1).Content = "\"\xC5\x99 \xE2\x86\x92 \xC3\xA4 \xC3\xBD\"";
    table.design.cell(1, 2).FontFace = "\xC3\x84rial";
    // Takes four bytes in UTF-8 and a surrogate pair in UTF-16, so the reader has to join two
    // units into one character.
    table.design.cell(1, 2).Content = "\xF0\x9F\x98\x80"; // beyond U+FFFF
    table.output_file = "\xC3\xA9.htm";
    // The last 8 bytes are the name, six bytes in UTF-8, and its CR LF. They are cut off before
    // the conversion below and added again unchanged, because they are UTF-8 already and would
    // otherwise be converted twice. A name of another length needs another number there.
    const std::string saved = table_file_text(table);
    // The same text as an editor saves it in UTF-8: the characters for
    // their references and the stand-in for the double quote, "ý".
    const std::string utf8 =
        velmora::with_references_as_characters(velmora::windows1252_to_utf8(saved.substr(0, saved.size() - 8))) +
        "\xC3\xA9.htm\r\n";
    // Starts with the byte-order mark for the chosen order, then writes each unit as two bytes in
    // that order. For "0" that is 30 00 or 00 30.
    const auto utf16 = [&utf8](bool little_endian) {
        std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : utf16_units(utf8)) {
            const char low = static_cast<char>(unit & 0xFF);
            const char high = static_cast<char>(unit >> 8);
            // The braces build a string of exactly these two characters, so zero bytes are kept.
            out += little_endian ? std::string{low, high} : std::string{high, low};
        }
        return out;
    };
    // All five texts describe one design, so each is compared with the same table; the trace names
    // the encoding that failed.
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"Windows-1252", saved},
             {"UTF-8", utf8},
             {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
             {"UTF-16LE", utf16(true)},
             {"UTF-16BE", utf16(false)},
         }) {
        SCOPED_TRACE(name);
        const TableFile back = read_ok(text);
        expect_same_cells(back.design, table.design);
        EXPECT_EQ(back.output_file, table.output_file);
    }
}

TEST(read_table_file_text, LoadedDesignStartsFresh)
{
    // Cells outside the file's size hold their start values, whatever the
    // table looked like before.
    const TableFile table = read_ok(table_file_text(small_table(2, 3)));
    // The expected design is built directly, without going through a file, so it shows what
    // untouched cells look like after the same sizing.
    velmora::TableDesign expected;
    expected.FitCellsToGrid(2, 3);
    expect_same_cells(table.design, expected);
}

using velmora::test::PrintTo;

// One way of damaging the base file and the exact reason expected for it. Edits replace whole
// lines and are applied before the file is shortened.
struct DamagedFile {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<std::pair<int, std::string>> edits; // line number, new text
    std::size_t kept_lines;                         // 0: all
    const char* reason;
};

// The base is a 2 x 2 table: lines 1 to 4, then cells (1, 1) at 5 to 11,
// (1, 2) at 12 to 18, (2, 1) at 19 to 25, (2, 2) at 26 to 32, the name at 33.
const char* const bad_cells = "the cells break the rules of spans, owners or alignments";

class DamagedTableFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedTableFile, IsRefusedWithReason)
{
    const DamagedFile& damage = GetParam();
    std::vector<std::string> lines = crlf_lines(table_file_text(small_table(2, 2)));
    ASSERT_EQ(lines.size(), 33u);
    for (const auto& [number, text] : damage.edits) lines[static_cast<std::size_t>(number - 1)] = text;
    if (damage.kept_lines != 0) lines.resize(damage.kept_lines);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";

    const auto result = read_table_file_text(text);
    // Must stop the test, since std::get below would throw if the file had been accepted.
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), damage.reason);
}

// Number and quote errors name their line; broken cell rules share one reason without a line. In
// SpanBeyondTable, (1, 2) spans two columns and would reach column 3 of 2. In OverlappingSpans,
// (1, 1) takes all four cells while (1, 2) stays visible with a span of its own. In
// CoveredOutsideOwner, (2, 2) names (1, 1) as owner, whose span covers only row 1. HugeNumber
// shows that digits too many for any integer type still count as out of range, not as a malformed
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTableFile,
    testing::Values(
        DamagedFile{"NoRows", {{2, " 0  2"}}, 0, "line 2: the number of rows must be 1 to 20"},
        DamagedFile{"TwentyOneRows", {{2, "21 2"}}, 0, "line 2: the number of rows must be 1 to 20"},
        DamagedFile{"TwentyOneColumns", {{2, "2 21"}}, 0, "line 2: the number of columns must be 1 to 20"},
        DamagedFile{"NotANumber", {{12, " 1 x"}}, 0, "line 12: not a whole number"},
        DamagedFile{"Fraction", {{12, "1.5 1"}}, 0, "line 12: not a whole number"},
        DamagedFile{"BareSign", {{7, "1 -"}}, 0, "line 7: not a whole number"},
        DamagedFile{"TooFewNumbers", {{8, "0 0 -1 1 -1"}}, 0, "line 8: expected 6 numbers, found 5"},
        DamagedFile{"TooManyNumbers", {{2, "2 2 2"}}, 0, "line 2: expected 2 numbers, found 3"},
        DamagedFile{"SpanBeyond16Bits", {{5, "32768 1"}}, 0, "line 5: a number is out of range"},
        DamagedFile{"ColourBeyond32Bits", {{6, "2147483648 0"}}, 0, "line 6: a number is out of range"},
        DamagedFile{"HugeNumber", {{3, "-1 1 1 4 99999999999999999999999"}}, 0, "line 3: a number is out of range"},
        DamagedFile{"CheckBoxTwo", {{1, "0 2 0"}}, 0, "line 1: a check box value must be 0 or 1"},
        DamagedFile{"QuoteNeverClosed", {{33, "\"table.htm"}}, 0, "line 33: the double quote is never closed"},
        DamagedFile{"Truncated", {}, 20, "the file ends too early"},
        DamagedFile{"NoOutputName", {}, 32, "the file ends too early"},
        DamagedFile{"SpanBeyondTable", {{12, "1 2"}}, 0, bad_cells},
        DamagedFile{"OverlappingSpans",
                    {{5, "2 2"}, {19, "0 0"}, {21, "1 1"}, {26, "0 0"}, {28, "1 1"}, {12, "2 1"}},
                    0,
                    bad_cells},
        DamagedFile{"OwnerNotOwning", {{12, "0 0"}, {14, "1 1"}}, 0, bad_cells},
        DamagedFile{
            "CoveredOutsideOwner", {{5, "1 2"}, {12, "0 0"}, {14, "1 1"}, {26, "0 0"}, {28, "1 1"}}, 0, bad_cells},
        DamagedFile{"OwnerOutsideTable", {{12, "0 0"}, {14, "5 5"}}, 0, bad_cells},
        DamagedFile{"VisibleNotItsOwnOwner", {{7, "2 2"}}, 0, bad_cells},
        DamagedFile{"OneSpanZero", {{12, "0 1"}, {14, "1 1"}}, 0, bad_cells},
        DamagedFile{"NegativeSpan", {{12, "-1 1"}}, 0, bad_cells},
        DamagedFile{"AlignFour", {{8, "4 0 -1 1 -1 1"}}, 0, bad_cells},
        DamagedFile{"VAlignNegative", {{8, "0 -1 -1 1 -1 1"}}, 0, bad_cells}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST(SaveTableFile, ReplacesEarlierFileWithoutLeftovers)
{
    const TempDir folder;
    const std::string path = folder.write("t.tbl", "earlier");
    ASSERT_TRUE(velmora::SaveTableFile(path, small_table(1, 1)));
    EXPECT_EQ(velmora::test::read_file(path), table_file_text(small_table(1, 1)));
    // Counts the folder's entries, {} being the end iterator. Exactly one means that the temporary
    // file is gone and only the saved file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SaveTableFile, FailureLeavesEarlierFileAlone)
{
    namespace fs = std::filesystem;
    const TableFile table = small_table(1, 1);
    {
        SCOPED_TRACE("folder that does not exist");
        const TempDir folder;
        // The parent folder is missing, and saving must not create it.
        EXPECT_FALSE(velmora::SaveTableFile(folder.file("missing/t.tbl"), table));
        EXPECT_FALSE(fs::exists(folder.file("missing")));
    }
    {
        SCOPED_TRACE("a folder of that name, which cannot be replaced");
        const TempDir folder;
        fs::create_directory(folder.file("t.tbl"));
        // The file inside makes the folder non-empty and also shows afterwards that its contents
        // were left alone.
        folder.write("t.tbl/inside", "earlier");
        EXPECT_FALSE(velmora::SaveTableFile(folder.file("t.tbl"), table));
        EXPECT_EQ(velmora::test::read_file(folder.file("t.tbl/inside")), "earlier");
        // Counts the top level only, where t.tbl itself is the single entry, so a leftover
        // temporary file would make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    }
    {
        SCOPED_TRACE("a read-only earlier file");
        const TempDir folder;
        const std::string path = folder.write("t.tbl", "earlier");
        // Replaces all permissions, which takes away the owner's right to write. On POSIX systems,
        // renaming over a file depends on the folder's permissions and not on the file's, so the
        // rename alone would not refuse this.
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
        EXPECT_FALSE(velmora::SaveTableFile(path, table));
        EXPECT_EQ(velmora::test::read_file(path), "earlier");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    }
}

TEST(LoadTableFile, UnreadableFileGivesSystemReason)
{
    const TempDir folder;
    const std::string path = folder.file("absent.tbl");
    const auto result = velmora::LoadTableFile(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    // The ending is the POSIX system's own text for a missing file, so the test expects that
    // wording.
    EXPECT_EQ(std::get<std::string>(result), "cannot read " + path + ": No such file or directory");

    // A folder exists but cannot be read as a file. Only the start of the message is compared,
    // which leaves the system's wording for this case open.
    const auto folder_result = velmora::LoadTableFile(folder.path().string());
    ASSERT_TRUE(std::holds_alternative<std::string>(folder_result));
    EXPECT_TRUE(std::get<std::string>(folder_result).starts_with("cannot read " + folder.path().string() + ": "));
}

} // namespace
