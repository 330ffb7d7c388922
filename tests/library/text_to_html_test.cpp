// What txt2h writes for the lines of a text file.
#include "case_names.h"
#include "page_parts.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <string>

using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::standard_end;
using velmora::test::standard_head;
using velmora::test::TempDir;

namespace {

// Converts text into a page titled "page.htm" and returns what stands between
// the standard head and the standard end, with CR LF shown as "\n".
std::string body_of(const std::string& text)
{
    // Each call has its own folder, so no page from an earlier case can be mistaken for this one.
    TempDir dir;
    const std::string input = dir.write("page.txt", text);
    const std::string output = dir.file("page.htm");
    // An ASSERT macro can't be used here, because it returns without a value and this function
    // returns a string. A failed conversion is therefore recorded, and the checks below deal with
    // whatever was written.
    EXPECT_EQ(velm62::text_to_html({"page.htm", input, output, "", "", "", ""}), 0);
    std::string page = read_file(output);

    // The title has to match the one in the request above, or the comparison with the head fails
    // for every case.
    const std::string head = standard_head("page.htm");
    EXPECT_TRUE(page.starts_with(head)) << page;
    EXPECT_TRUE(page.ends_with(standard_end)) << page;
    // The expectations above don't leave the function. On a page shorter than the head, substr
    // would throw, so a page of the wrong shape is returned whole and shows up in the caller's
    // comparison.
    if (!page.starts_with(head) || !page.ends_with(standard_end)) return page;
    std::string body = page.substr(head.size(), page.size() - head.size() - standard_end.size());

    std::string lf;
    // Only the CR of a CR LF pair is dropped. A lone CR is kept, as the case
    // CarriageReturnInsideKept needs: "a\rb\r\n" comes back as "a\rb\n".
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;
        // Looks back in body, not in lf, where the CR has already been left out. An LF at index 0
        // has nothing before it and so counts as lacking its CR. Without this check a page with
        // bare LF line ends would look correct after the conversion to "\n".
        EXPECT_FALSE(body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) << "line end without CR";
        lf += body[i];
    }
    return lf;
}

} // namespace

TEST(TextToHtml, WorkedExampleWritesTheWholePageByteForByte)
{
    TempDir dir;
    // Both "--" between letters and " - " between digits become a spaced &#151;. The blank line
    // and the ten hyphens after it share one <p>, so the rule is not given a second one, and the
    // text after the rule starts without any.
    const std::string input =
        dir.write("notes.txt", "Hello world--this is a test.\nIt costs 5 - 6 pounds.\n\n----------\nSecond part\n");
    const std::string output = dir.file("notes.htm");
    ASSERT_EQ(velm62::text_to_html({"notes.htm", input, output, "", "", "", ""}), 0);
    // The page is spelled out here instead of being built with standard_head and standard_end. The
    // other tests lean on those helpers, so this literal also shows what they must produce: the
    // default colours, the empty meta contents and the blank lines around the <blockquote>.
    EXPECT_EQ(read_file(output),
              "\r\n<html>\r\n<head>\r\n<title>notes.htm</title>\r\n"
              "<meta name=\"DESCRIPTION\" content=\"\">\r\n<meta name=\"KEYWORDS\" content=\"\">\r\n</head>\r\n\r\n"
              "<body bgcolor=\"#E0FFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF00FF\" vlink=\"#800080\" "
              "background=\"\">\r\n<blockquote>\r\n\r\n"
              "Hello world &#151; this is a test.\r\n"
              "It costs 5 &#151; 6 pounds.\r\n"
              "\r\n<p><hr>\r\n"
              "Second part\r\n"
              "\r\n</blockquote>\r\n</body>\r\n</html>\r\n\r\n");
}

using velmora::test::PrintTo;

// One input text with the body expected for it. A case covers the whole text, not a single line,
// because some results depend on neighbouring lines, such as a paragraph after a blank line or a
// word joined across a hyphen.
struct LineCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // within the table; GoogleTest rejects other names.
    const char* name;
    // Bytes in Windows-1252, such as \xE9 for é. A \x escape takes in every hexadecimal digit
    // after it, so a following digit or letter from a to f has to go into a separate literal.
    std::string input;
    // Compared with the result of body_of, so line ends are written as "\n" here and the head and
    // end are left out. An empty string means that the input lines leave nothing in the page.
    std::string body;
};

class TextLines : public testing::TestWithParam<LineCase> {};

TEST_P(TextLines, BecomeTheExpectedBody) { EXPECT_EQ(body_of(GetParam().input), GetParam().body); }

const std::string address_160 = "http://" + std::string(153, 'x');
// One character more, 7 + 154 = 161: it stays plain text, and an address after it on the same line
// is not linked either.
const std::string address_161 = "http://" + std::string(154, 'x');

// Many cases come in pairs on either side of a limit: ten hyphens make a rule, nine stay text
// between <br> tags. A shown header puts its break before itself, so "Date: today\nTo: me\n" ends
// without a line end. Links depend on order: an http address wins over an earlier www one, and
// only the first e-mail address is linked. A hyphen at the line end joins the next line, as in
// "infor-\nmation", but not after a second hyphen or an address too long to link.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLines,
    testing::Values(
        // Paragraphs
        LineCase{"LeadingBlankLinesGiveOneParagraph", "\n \n\t\nText\n", "\n<p>Text\n"},
        LineCase{"BlankLineBetweenLines", "One\n\nTwo\n", "One\n\n<p>Two\n"},
        LineCase{"IndentedParagraph", "\xA0\xA0\xA0Indented\n", "\n<p>&nbsp;&nbsp;&nbsp;Indented\n"},
        // E-mail headers
        LineCase{"ShownHeaderAfterText", "Hello\nSubject: Hello\n", "Hello\n\n<br>Subject: Hello"},
        LineCase{"ShownHeadersAtTheStart", "Date: today\nTo: me\n", "\n<br>Date: today\n<br>To: me"},
        LineCase{"ShownHeaderAfterBlankLineHasNoBreak", "\nFrom: me\n", "\n<p>\nFrom: me"},
        LineCase{"HeaderWithTab", "Subject:\tHi\n", "\n<br>Subject:\tHi"},
        LineCase{"HeaderTextGetsTheCharacterTable", "Subject: caf\xE9 & <b>\n",
                 "\n<br>Subject: caf&eacute; &amp; &lt;b&gt;"},
        LineCase{"DroppedHeaders", "X-Mailer: Foo\nContent-Type: text/plain\n", ""},
        LineCase{"SpaceBeforeColonIsText", "Note to self: call\n", "Note to self: call\n"},
        LineCase{"UnknownFieldIsText", "Reply: yes\n", "Reply: yes\n"},
        LineCase{"OneLetterFieldIsText", "Q: why\n", "Q: why\n"},
        LineCase{"NoBlankAfterColonIsText", "Subject:Hi\n", "Subject:Hi\n"},
        LineCase{"LineWithTagIsNoHeader", "Subject: a<br>\n", "Subject: a<br>\n"},
        LineCase{"HeaderInPreformattedText", "<pre>\nSubject: x\n</pre>\n", "<pre>\nSubject: x\n</pre>\n"},
        LineCase{"MailboxSeparatorDropped", "From ???@??? Mon Jan 01\nText\n", "Text\n"},
        LineCase{"QuotedLine", "> quoted text\n", "<br>&gt; quoted text\n"},
        LineCase{"QuotedLineAfterParagraph", "x\n\n> quoted\n", "x\n\n<p>&gt; quoted\n"},
        LineCase{"SoftLineBreak", "soft =\n", "soft \n"}, LineCase{"EqualsSignWithoutSpace", "a=\n", "a=\n"},
        // Kept tags and preformatted text
        LineCase{"KeptTags", "a<BR>b<br>c<P>d<HR>e<hr>f\n", "a<br>b<br>c<p>d<hr>e<hr>f\n"},
        LineCase{"MixedCaseTagIsText", "a<Br>b\n", "a&lt;Br&gt;b\n"},
        LineCase{"PreformattedKeepsSpacesAndHyphens", "<pre>\na  --  b\n</pre>\nc  d\n",
                 "<pre>\na  --  b\n</pre>\nc d\n"},
        LineCase{"BlankLineInPreformattedText", "<PRE>\n\nx\n</PRE>\n", "<pre>\n\n<p>x\n</pre>\n"},
        LineCase{"ClosingTagOutsidePreformattedIsText", "a</pre>b\n", "a&lt;/pre&gt;b\n"},
        // Dashes and spaces
        LineCase{"DoubleHyphenScanGoesOnAfterTheLetter", "a--b--c\n", "a &#151; b--c\n"},
        LineCase{"TripleHyphenKept", "a---b\n", "a---b\n"}, LineCase{"SpacedHyphen", "5 - 6\n", "5 &#151; 6\n"},
        LineCase{"SingleCapitalsJoinTheNextWord", "so I think A lot\n", "so I&nbsp;think A&nbsp;lot\n"},
        LineCase{"LeadingSpaceBeforeCapitalKept", " I think\n", " I&nbsp;think\n"},
        LineCase{"CapitalAtLineStartUnchanged", "I think\n", "I think\n"},
        LineCase{"RunsOfSpacesReduced", "a    b  c\n", "a b c\n"},
        // Character table
        LineCase{"CharacterTable", "Caf\xE9 \xA9 \xB8 \xA8 \xBA \xEF \x85 \x80 \x93q\x94 \xD7\xF7\n",
                 "Caf&eacute; &copy; &cedil; &uml; &deg; ' ... &euro; &#8220;q&#8221; &times;&divide;\n"},
        LineCase{"MarkerLookalikesPassThrough", "\xAA\xB1\xB2\xB3\xB4\xB5\xB9\n", "\xAA\xB1\xB2\xB3\xB4\xB5\xB9\n"},
        LineCase{"TypedEntityShownAsTyped", "&copy; & \"x\"\n", "&amp;copy; &amp; &quot;x&quot;\n"},
        LineCase{"PercentSignsAreData", "100% %s %d %%\n", "100% %s %d %%\n"},
        LineCase{"CarriageReturnInsideKept", "a\rb\n", "a\rb\n"},
        // Headings and rules
        LineCase{"Heading", "\\H2   Chapter 1\n", "<h2 align=center>Chapter 1</h2>\n"},
        LineCase{"HeadingLevelSevenIsText", "\\H7 x\n", "\\H7 x\n"},
        LineCase{"LowerCaseHeadingIsText", "\\h2 x\n", "\\h2 x\n"}, LineCase{"Rule", "----------\n", "<p><hr>\n"},
        LineCase{"RuleAfterParagraph", "x\n\n----------\n", "x\n\n<p><hr>\n"},
        LineCase{"NineHyphens", "---------\n", "<br>\n---------<br>\n"},
        LineCase{"RuleWithWidth", "----------50%\n", "<p><hr width=50%>\n"},
        LineCase{"RuleWithSpacedWidth", "---------- 75%\n", "<p><hr width=75%>\n"},
        LineCase{"PercentTooCloseToTheRun", "----------5%\n", "<br>\n----------5%<br>\n"},
        LineCase{"EqualsUnderline", "==== Title\n", "<br>\n==== Title<br>\n"},
        // Hyphenated words
        LineCase{"HyphenatedWordJoined", "infor-\nmation\n", "information\n"},
        LineCase{"DoubleHyphenAtEndNotJoined", "a--\nb\n", "a--\nb\n"},
        LineCase{"UnlinkedAddressEndingInHyphenKeepsItsLineEnd", address_161 + "-\nnext\n", address_161 + "-\nnext\n"},
        // Web addresses
        LineCase{"WebAddressWithFullStop", "See http://example.com/a?x=1&y=2.\n",
                 "See <a href=\"http://example.com/a?x=1&y=2\">http://example.com/a?x=1&amp;y=2</a>.\n"},
        LineCase{"TwoAddressesAfterComma", "http://a.com, http://b.com\n",
                 "<a href=\"http://a.com\">http://a.com</a>, <a href=\"http://b.com\">http://b.com</a>\n"},
        LineCase{"WwwAddress", "Visit www.example.com today\n",
                 "Visit <a href=\"http://www.example.com\">www.example.com</a> today\n"},
        LineCase{"HttpIsLinkedBeforeAnEarlierWww", "www.a.com and http://b.com\n",
                 "www.a.com and <a href=\"http://b.com\">http://b.com</a>\n"},
        LineCase{"AddressInAngleBrackets", "<http://x.com/>\n",
                 "&lt;<a href=\"http://x.com/\">http://x.com/</a>&gt;\n"},
        LineCase{"FirstAddressKeepsItsCharacters", "http://x.com/caf\xE9 \xE9\n",
                 "<a href=\"http://x.com/caf\xE9\">http://x.com/caf\xE9</a> &eacute;\n"},
        LineCase{"AddressOf160Linked", address_160 + "\n", "<a href=\"" + address_160 + "\">" + address_160 + "</a>\n"},
        LineCase{"AddressOf161StopsLinkingTheLine", address_161 + " http://b.com\n", address_161 + " http://b.com\n"},
        // E-mail addresses
        LineCase{"EmailEndingASentence", "Write to john@example.com.\n",
                 "Write to <a href=\"mailto:john@example.com\">john@example.com</a>.\n"},
        LineCase{"EmailInAngleBrackets", "<john@example.com>\n",
                 "&lt;<a href=\"mailto:john@example.com\">john@example.com</a>&gt;\n"},
        LineCase{"EmailInParentheses", "(john@example.com)\n",
                 "<a href=\"mailto:(john@example.com)\">(john@example.com)</a>\n"},
        LineCase{"OnlyTheFirstEmail", "a@b.com c@d.com\n", "<a href=\"mailto:a@b.com\">a@b.com</a> c@d.com\n"},
        LineCase{"EmailWithSubdomainNotLinked", "a@mail.example.com\n", "a@mail.example.com\n"},
        LineCase{"EmailWithFullStopAfterAtNotLinked", "a@.com\n", "a@.com\n"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });
