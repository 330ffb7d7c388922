// What c2h writes for a program source file.
#include "case_names.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

// The names in the title are part of the expected text, so converted() has to call its files
// prog.c and prog.htm. No line end follows "<pre>", as one there would show as an empty first
// line.
const std::string page_start = crlf("<html>\n<head>\n<title>prog.c converted to prog.htm</title>\n"
                                    "<meta name=\"ROBOTS\" content=\"NOINDEX\">\n</head>\n"
                                    "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\n<pre>");
const std::string page_end = crlf("</pre>\n</body>\n</html>\n");

// Converts source and returns what stands between "<pre>" and "</pre>", with
// CR LF shown as "\n".
std::string converted(const std::string& source, int margin = 4, int tab = 4)
{
    TempDir dir;
    const std::string output = dir.file("prog.htm");
    // EXPECT is used and not ASSERT, which cannot stand in a function that returns a value.
    EXPECT_EQ(velm62::code_to_html({dir.write("prog.c", source), output, margin, tab}), 0);
    const std::string page = read_file(output);
    EXPECT_TRUE(page.starts_with(page_start) && page.ends_with(page_end)) << page.substr(0, 300);
    std::string lines = page.substr(page_start.size(), page.size() - page_start.size() - page_end.size());
    // Erasing one character at the place found removes the CR and leaves the LF. A line end
    // written as a bare LF would look the same afterwards; the whole-page test below compares the
    // real bytes.
    for (std::size_t crlf_at; (crlf_at = lines.find("\r\n")) != std::string::npos;) lines.erase(crlf_at, 1);
    return lines;
}

TEST(CodeToHtml, WorkedExampleWritesTheWholePageByteForByte)
{
    TempDir dir;
    const std::string output = dir.file("prog.htm");
    // The tab follows the ten characters of "if (a < b)" and becomes four spaces, where tab stops
    // of four would give only two.
    ASSERT_EQ(velm62::code_to_html({dir.write("prog.c", "if (a < b)\tx = 1;\n"), output, 4, 4}), 0);
    EXPECT_EQ(read_file(output), "<html>\r\n<head>\r\n<title>prog.c converted to prog.htm</title>\r\n"
                                 "<meta name=\"ROBOTS\" content=\"NOINDEX\">\r\n</head>\r\n"
                                 "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n"
                                 "<pre>    if (a &lt; b)    x = 1;\r\n</pre>\r\n</body>\r\n</html>\r\n");
}

using velmora::test::PrintTo;

struct CodeCase {
    // Becomes part of the test's name through the function at the end of the list, so it must be
    // unique and hold only letters and digits.
    const char* name;
    std::string source;
    int margin;
    int tab;
    std::string lines;
};

class CodeLines : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeLines, BecomeTheExpectedLines)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(converted(c.source, c.margin, c.tab), c.lines);
}

// Blanks at a line's end are dropped before the margin goes in front, so a blank line is the
// margin alone, while an empty file has no line at all. The limit of 4095 counts characters as
// read: 5000 are split into 4095 and 905, each with its own margin, but 4000 "<" stay on one line
// though they grow to 16000 characters. Margins and tabs below zero count as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeLines,
    testing::Values(CodeCase{"EmptyFile", "", 4, 4, ""}, CodeCase{"EmptyLineIsTheMargin", "\n", 4, 4, "    \n"},
                    CodeCase{"BlankLineIsTheMargin", " \t \t\r\n", 4, 4, "    \n"},
                    CodeCase{"SpecialCharacters", "a & b <tag> \"q\" 'a'\n", 4, 4,
                             "    a &amp; b &lt;tag&gt; &quot;q&quot; 'a'\n"},
                    CodeCase{"TabsAreNotTabStops", "\tx\n123\ty\n", 2, 3, "     x\n  123   y\n"},
                    CodeCase{"LeadingSpacesKeptTrailingDropped", "  x = 1;  \t  \n", 0, 8, "  x = 1;\n"},
                    CodeCase{"NoMargin", "a\nb\n", 0, 4, "a\nb\n"},
                    CodeCase{"TabsOfNoSpacesVanish", "a\tb\t\n", 1, 0, " ab\n"},
                    CodeCase{"NegativeCountsAreNone", "\tx\n", -3, -1, "x\n"},
                    CodeCase{"HighBytesPassUnchanged", "caf\xE9 \x85\n", 0, 4, "caf\xE9 \x85\n"},
                    CodeCase{"EveryCharacterOfALongLineEscaped", std::string(4000, '<') + "\n", 1, 4,
                             " " +
                                 [] {
                                     // Built in a loop because the string constructor repeats only
                                     // a single character, and "&lt;" has four.
                                     std::string s;
                                     for (int i = 0; i < 4000; ++i) s += "&lt;";
                                     return s;
                                 }() +
                                 "\n"},
                    CodeCase{"EveryTabOfALongLineExpanded", "x" + std::string(3000, '\t') + "y\n", 0, 8,
                             "x" + std::string(24000, ' ') + "y\n"},
                    CodeCase{"LinesLongerThan4095AreSplit", std::string(5000, 'a') + "\n", 2, 4,
                             "  " + std::string(4095, 'a') + "\n  " + std::string(905, 'a') + "\n"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

TEST(CodeToHtml, FileErrors)
{
    TempDir dir;
    // The output exists beforehand to show that a missing input is noticed before the output is
    // emptied.
    const std::string output = dir.write("prog.htm", "keep me");
    EXPECT_EQ(velm62::code_to_html({dir.file("missing.c"), output, 4, 4}), VELM62_INPUT_NOT_OPENED);
    EXPECT_EQ(read_file(output), "keep me");

    const std::string input = dir.write("prog.c", "int x;\n");
    EXPECT_EQ(velm62::code_to_html({input, dir.file("no/folder/prog.htm"), 4, 4}), VELM62_OUTPUT_NOT_OPENED);
    // An output that is the input itself is refused before anything is written, so the source
    // survives, as the next check shows.
    EXPECT_EQ(velm62::code_to_html({input, input, 4, 4}), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(read_file(input), "int x;\n");
}

} // namespace
