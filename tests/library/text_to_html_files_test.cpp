// txt2h's files: template mode, custom header and footer, line lengths, and
// every return code with the state of the output file after it.
#include "page_parts.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::standard_end;
using velmora::test::standard_head;
using velmora::test::TempDir;

namespace {

// Stands between head and end when no input file is named. It brings its own blank line before and
// after the text, so the tests join it to the other parts without adding line ends.
const std::string template_body = crlf("\nPage content goes here.\n\n");

class TextToHtmlFiles : public testing::Test {
protected:
    // The title is fixed to "page.htm" and both colours are empty, so the expected pages begin
    // with standard_head("page.htm"). The output member is read at the call, so a test can point
    // it elsewhere first.
    int convert(const std::string& input, const std::string& header = "", const std::string& footer = "")
    {
        return velm62::text_to_html({"page.htm", input, output, header, footer, "", ""});
    }
    // The empty second field, the input path, is what asks for a template. The text colour goes
    // before the background here, while standard_head takes the background first.
    int make_template(const std::string& title, const std::string& header = "", const std::string& footer = "",
                      const std::string& text_colour = "", const std::string& background = "")
    {
        return velm62::text_to_html({title, "", output, header, footer, text_colour, background});
    }

    // Must stay above output and missing: members are initialised in the order of their
    // declaration, and both call dir.file.
    TempDir dir;
    std::string output = dir.file("page.htm");
    std::string missing = dir.file("missing.htm");
};

} // namespace

TEST_F(TextToHtmlFiles, TemplateWithTitleAndColours)
{
    ASSERT_EQ(make_template("My page", "", "", "#112233", "#AABBCC"), 0);
    EXPECT_EQ(read_file(output), standard_head("My page", "#AABBCC", "#112233") + template_body + standard_end);
}

TEST_F(TextToHtmlFiles, TemplateWithEmptyTitle)
{
    ASSERT_EQ(make_template(""), 0);
    EXPECT_NE(read_file(output).find("<title></title>"), std::string::npos);
}

TEST_F(TextToHtmlFiles, CustomHeaderAndFooterAreCopiedWithCrLfLineEnds)
{
    // The header mixes a bare LF with a CR LF: the first gains a CR, the second must not gain
    // another. The footer has no final line end, and none is added.
    const std::string header = dir.write("head.htm", "<html><head><title>Mine</title></head>\n<body>\r\n");
    const std::string footer = dir.write("foot.htm", "</body>\n</html>");
    ASSERT_EQ(make_template("ignored", header, footer), 0);
    // Besides the two files and the template text, the conversion writes one empty line after the
    // header and one before the footer. The title "ignored" appears nowhere, since the header
    // brings its own.
    EXPECT_EQ(read_file(output),
              "<html><head><title>Mine</title></head>\r\n<body>\r\n\r\n" + template_body + "\r\n</body>\r\n</html>");
}

// A custom header replaces the standard head and its <blockquote>: the plain
// export still closes one in the standard end, as specified; the mended page
// closes only what it opened. A header that cannot be opened leaves the
// standard head, whose <blockquote> both close.
TEST_F(TextToHtmlFiles, StandardEndAfterACustomHeader)
{
    const std::string header = dir.write("head.htm", "<html><body>\n");
    const std::string input = dir.write("a.txt", "text\n");
    // The standard end without its </blockquote> line.
    const std::string own_end = crlf("\n</body>\n</html>\n\n");
    struct Case {
        const char* name;
        std::string input; // "" for a template
        std::string header;
        bool mended;
        int code;
        std::string page;
    };
    for (const Case& c : std::vector<Case>{
             {"text", input, header, false, 0, crlf("<html><body>\n\ntext\n") + standard_end},
             {"mended text", input, header, true, 0, crlf("<html><body>\n\ntext\n") + own_end},
             {"template", "", header, false, 0, crlf("<html><body>\n\n") + template_body + standard_end},
             {"mended template", "", header, true, 0, crlf("<html><body>\n\n") + template_body + own_end},
             {"mended, header missing, footer missing", "", missing, true, -5,
              standard_head("page.htm") + template_body + standard_end},
         }) {
        // The footer is missing only where the header is, so the header field alone sets up the
        // last case.
        velm62::TextToHtmlRequest request{"page.htm", c.input, output, c.header, c.header == missing ? missing : "",
                                          "",         ""};
        request.mended = c.mended;
        // EXPECT lets the remaining cases run after a failure, and the name tells which one
        // failed. The cases share one output file, each replacing the page before it.
        EXPECT_EQ(velm62::text_to_html(request), c.code) << c.name;
        EXPECT_EQ(read_file(output), c.page) << c.name;
    }
}

TEST_F(TextToHtmlFiles, EmptyInputGivesHeadAndEnd)
{
    // A named file of zero bytes is still an input: no template text appears, unlike with an empty
    // path.
    ASSERT_EQ(convert(dir.write("empty.txt", "")), 0);
    EXPECT_EQ(read_file(output), standard_head("page.htm") + standard_end);
}

TEST_F(TextToHtmlFiles, LongLinesAreSplitIntoPiecesOf4095)
{
    // A line of 4095 + 905 = 5000 characters gives two output lines. The next line has exactly
    // 4095 and must stay one line, with no empty piece after it.
    const std::string first(4095, 'a');
    const std::string rest(905, 'b');
    ASSERT_EQ(convert(dir.write("long.txt", first + rest + "\r\n" + std::string(4095, 'c') + "\r\n")), 0);
    EXPECT_EQ(read_file(output), standard_head("page.htm") +
                                     crlf(first + "\n" + rest + "\n" + std::string(4095, 'c') + "\n") + standard_end);
}

TEST_F(TextToHtmlFiles, MillionCharacterLineOfSpecialCharacters)
{
    ASSERT_EQ(convert(dir.write("wide.txt", std::string(1'000'000, '&'))), 0);
    const std::string page = read_file(output);
    // Each "&" becomes the five bytes of "&amp;". 1,000,000 / 4095 is 244 with 820 left over, so
    // 245 pieces each end in a two-byte CR LF, the last one too although the input has no line
    // end.
    EXPECT_EQ(page.size(),
              standard_head("page.htm").size() + 1'000'000 * 5 + (1'000'000 / 4095 + 1) * 2 + standard_end.size());
}

TEST_F(TextToHtmlFiles, MissingInputLeavesTheOutputUntouched)
{
    // The old content shows that a failed input neither empties nor replaces an existing output
    // file.
    velmora::test::write_file(output, "keep me");
    EXPECT_EQ(convert(dir.file("nothing.txt")), VELM62_INPUT_NOT_OPENED);
    EXPECT_EQ(convert(dir.path().string()), VELM62_INPUT_NOT_OPENED) << "a folder is no input file";
    EXPECT_EQ(read_file(output), "keep me");
}

TEST_F(TextToHtmlFiles, OutputInMissingFolder)
{
    output = dir.file("no/such/folder/page.htm");
    EXPECT_EQ(convert(dir.write("a.txt", "text\n")), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(TextToHtmlFiles, OutputThatIsOneOfTheFilesReadIsRefused)
{
    const std::string input = dir.write("a.txt", "precious\n");
    // Opening the output for writing would empty the file before it is read, so the call has to
    // fail with the content intact.
    output = input;
    EXPECT_EQ(convert(input), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(read_file(input), "precious\n");

    // The same holds for the header, here in a template where no input is named.
    const std::string header = dir.write("head.htm", "<html>\n");
    output = header;
    EXPECT_EQ(make_template("t", header), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(read_file(header), "<html>\n");
}

TEST_F(TextToHtmlFiles, MissingHeaderStopsAfterTheStandardHead)
{
    // With an input, none of its lines are written once the header fails.
    EXPECT_EQ(convert(dir.write("a.txt", "line one\nline two\n"), missing), VELM62_HEADER_NOT_OPENED);
    EXPECT_EQ(read_file(output), standard_head("page.htm"));

    // A template still gets its body before it stops, but no end.
    EXPECT_EQ(make_template("t", missing), VELM62_HEADER_NOT_OPENED);
    EXPECT_EQ(read_file(output), standard_head("t") + template_body);
}

TEST_F(TextToHtmlFiles, MissingFooterGivesTheStandardEnd)
{
    // The page is complete here, so only the return code tells the caller that the footer was not
    // used.
    EXPECT_EQ(convert(dir.write("a.txt", "line one\n"), "", missing), VELM62_FOOTER_NOT_OPENED);
    EXPECT_EQ(read_file(output), standard_head("page.htm") + standard_end);

    EXPECT_EQ(make_template("t", "", missing), VELM62_FOOTER_NOT_OPENED);
    EXPECT_EQ(read_file(output), standard_head("t") + template_body + standard_end);
}

TEST_F(TextToHtmlFiles, MissingHeaderAndFooter)
{
    // Unlike a missing header alone, which leaves the page without an end, both missing together
    // give a whole page.
    EXPECT_EQ(make_template("t", missing, dir.file("missing-too.htm")), VELM62_HEADER_AND_FOOTER_NOT_OPENED);
    EXPECT_EQ(read_file(output), standard_head("t") + template_body + standard_end);
}

TEST_F(TextToHtmlFiles, HtmlOnLine200StopsAfter199Lines)
{
    std::string text;
    for (int i = 1; i < 200; ++i) text += "line\n";
    text += "<body><HtMl>\nnever written\n";
    EXPECT_EQ(convert(dir.write("a.txt", text)), VELM62_INPUT_IS_HTML);
    std::string lines;
    for (int i = 1; i < 200; ++i) lines += "line\n";
    // Lines already written stay; the line with the tag, those after it and the standard end are
    // left out.
    EXPECT_EQ(read_file(output), standard_head("page.htm") + crlf(lines));
}

TEST_F(TextToHtmlFiles, XHtmlInTheInput)
{
    // This tag has a return code of its own, but stops the page in the same way, after the line
    // before it.
    EXPECT_EQ(convert(dir.write("a.txt", "first\n<x-html>\n")), VELM62_INPUT_IS_X_HTML);
    EXPECT_EQ(read_file(output), standard_head("page.htm") + crlf("first\n"));
}

TEST_F(TextToHtmlFiles, HtmlOnTheFirstLineOutranksAMissingHeader)
{
    const std::string footer = dir.write("foot.htm", "</html>\n");
    // The first line is checked before the header is opened, otherwise the code would be
    // VELM62_HEADER_NOT_OPENED. The footer exists but is not written either.
    EXPECT_EQ(convert(dir.write("a.txt", "<HTML>\n"), missing, footer), VELM62_INPUT_IS_HTML);
    EXPECT_EQ(read_file(output), standard_head("page.htm"));
}
