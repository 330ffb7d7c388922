// Input files read as UTF-8 or UTF-16: each of the four conversions gives the
// page that the same text saved as Windows-1252 gives, with a numeric
// character reference for every character Windows-1252 lacks.
#include "case_names.h"
#include "input_decoding.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

using velm62::InputEncoding;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

// Hides the differing request types behind one signature, so that the same cases can run through
// all four converters. The name becomes the first part of a test name.
struct Conversion {
    const char* name;
    // Converts the file at input into output.
    std::function<void(const std::string& input, const std::string& output, InputEncoding encoding)> convert;
};

// Each entry checks the converter's result itself, with a non-fatal check, so page still goes on
// to read the output after a failure.
const Conversion conversions[] = {
    {"Text",
     [](const std::string& in, const std::string& out, InputEncoding e) {
         EXPECT_EQ(velm62::text_to_html({"t", in, out, "", "", "", "", e}), 0);
     }},
    {"Code",
     [](const std::string& in, const std::string& out, InputEncoding e) {
         EXPECT_EQ(velm62::code_to_html({in, out, 2, 4, e}), 0);
     }},
    {"List",
     [](const std::string& in, const std::string& out, InputEncoding e) {
         velm62::DataToListRequest r;
         r.input = in;
         r.output = out;
         r.source = velm62::ItemSource::file;
         r.add_wrapper = true;
         r.encoding = e;
         // Any result from 0 up counts as success for the list, while the other three have to give
         // exactly 0.
         EXPECT_GE(velm62::data_to_list(r), 0);
     }},
    {"Table",
     [](const std::string& in, const std::string& out, InputEncoding e) {
         velm62::DataToTableRequest r;
         r.input = in;
         r.output = out;
         r.encoding = e;
         EXPECT_EQ(velm62::data_to_table(r).code, 0);
     }},
};

// Every call works in a directory of its own, so a page left by an earlier conversion cannot be
// mistaken for this one. The file names stay the same from call to call, and the page is read into
// a string before dir goes out of scope.
std::string page(const Conversion& conversion, const std::string& bytes, InputEncoding encoding)
{
    TempDir dir;
    const std::string output = dir.file("out.htm");
    conversion.convert(dir.write("in.txt", bytes), output, encoding);
    return read_file(output);
}

using velmora::test::PrintTo;

// The "~" stands in the Windows-1252 text because that encoding has no byte for the character
// meant. A case has a single reference for all its "~", so characters that are missing from one
// input must all be the same one, and no input may contain a real "~".
struct EncodingCase {
    const char* name;
    std::string input;
    // The same text in Windows-1252, with "~" for each character it lacks.
    std::string windows1252;
    // What each "~" becomes.
    std::string reference = "";
};

// Writes the byte order mark FF FE and then each code unit with its low byte first: U+0159 becomes
// 59 01. A character beyond the basic plane is already two units in the literal and each is split
// by itself, so U+1F600 (D83D DE00) becomes 3D D8 00 DE.
std::string utf16le(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    // Appending a braced list adds exactly two chars, so the zero high byte of an ASCII letter
    // goes in as data and does not end a string.
    for (const char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return bytes;
}

// The same with the mark FE FF and the high byte first: U+20AC becomes 20 AC.
std::string utf16be(std::u16string_view text)
{
    std::string bytes = "\xFE\xFF";
    for (const char16_t c : text) bytes += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    return bytes;
}

// Used to build input longer than one read block: 20000 copies of a six-byte line are 120000
// bytes.
std::string repeated(const std::string& text, std::size_t count)
{
    std::string all;
    for (std::size_t i = 0; i < count; ++i) all += text;
    return all;
}

// References are decimal code points: C5 99 is U+0159, hence 345, and C2 81 is U+0081, hence 129,
// because Windows-1252 assigns nothing to that byte. A lone surrogate becomes U+FFFD, 65533. One
// invalid byte makes the whole file Windows-1252, even after 120000 valid bytes, so earlier pairs
// such as C3 A9 stay two characters. With 65535 letters in front, C3 ends the first 64 KiB and A9
// begins the next. The byte order mark is a separate literal because a hex escape would swallow
// the C that follows.
const EncodingCase encoding_cases[] = {
    {"AccentedLetters", "Caf\xC3\xA9 cr\xC3\xA8me na\xC3\xAFve r\xC3\xA9sum\xC3\xA9.\n",
     "Caf\xE9 cr\xE8me na\xEFve r\xE9sum\xE9.\n"},
    {"CurlyQuotes", "\xE2\x80\x9Cquotes\xE2\x80\x9D and \xE2\x80\x98single\xE2\x80\x99\n",
     "\x93quotes\x94 and \x91single\x92\n"},
    {"Dashes", "a \xE2\x80\x93 b \xE2\x80\x94 c -- d - e\n", "a \x96 b \x97 c -- d - e\n"},
    {"EuroSign", "5 \xE2\x82\xAC, 6 \xE2\x82\xAC\n", "5 \x80, 6 \x80\n"},
    {"TheSample",
     "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x94 \xE2\x80\x9Cquotes\xE2\x80\x9D and na\xC3\xAFve r\xC3\xA9sum\xC3\xA9.\n",
     "Caf\xE9 cr\xE8me \x97 \x93quotes\x94 and na\xEFve r\xE9sum\xE9.\n"},
    {"OutsideWindows1252", "Dvo\xC5\x99\xC3\xA1k, Dvo\xC5\x99\xC3\xA1k\n", "Dvo~\xE1k, Dvo~\xE1k\n", "&#345;"},
    {"OutsideTheBasicPlane", "smile \xF0\x9F\x98\x80 here\n", "smile ~ here\n", "&#128512;"},
    {"FirstCharacterAboveTheBytes", "\xC4\x80 -- x <br> y\n", "~ -- x <br> y\n", "&#256;"},
    {"CharacterHoldingAnUnassignedByte", "\xC4\x81 x\n", "~ x\n", "&#257;"},
    {"ControlOfAnUnassignedByte", "\xC2\x81 \xC3\xA9\n", "~ \xE9\n", "&#129;"},
    {"InAWebAddress", "see http://example.com/\xC5\x99/ and www.\xC5\x99.cz now\n",
     "see http://example.com/~/ and www.~.cz now\n", "&#345;"},
    {"InAnEmailAddress", "mail ji\xC5\x99i@example.com today\n", "mail ji~i@example.com today\n", "&#345;"},
    {"InTableCells", "\xC5\x99,b\xC5\x99,\xC3\xA9\n", "~,b~,\xE9\n", "&#345;"},
    {"ByteOrderMarkDropped",
     "\xEF\xBB\xBF"
     "Caf\xC3\xA9\n",
     "Caf\xE9\n"},
    {"ByteOrderMarkBeforeAscii", "\xEF\xBB\xBFplain\n", "plain\n"},
    {"Utf16LittleEndian", utf16le(u"Caf\u00E9 \u2014 \u0159\r\n"), "Caf\xE9 \x97 ~\r\n", "&#345;"},
    {"Utf16BigEndian", utf16be(u"Caf\u00E9 \u20AC\n"), "Caf\xE9 \x80\n"},
    {"Utf16SurrogatePair", utf16le(u"a \U0001F600 b\n"), "a ~ b\n", "&#128512;"},
    {"Utf16LoneSurrogate", utf16le(u"a \xD800 b\n"), "a ~ b\n", "&#65533;"},
    {"InvalidUtf8IsWindows1252", "Caf\xC3\xA9 and caf\xE9\n", "Caf\xC3\xA9 and caf\xE9\n"},
    {"CutOffSequenceIsWindows1252", "Caf\xC3", "Caf\xC3"},
    {"PureAscii", "plain <text> & \"more\" -- here\n", "plain <text> & \"more\" -- here\n"},
    {"InvalidAfterTheFirstBlock", repeated("caf\xC3\xA9\n", 20000) + "\xE9\n",
     repeated("caf\xC3\xA9\n", 20000) + "\xE9\n"},
    {"CharacterAcrossTheFirstBlockEnd", std::string(65535, 'a') + "\xC3\xA9\n", std::string(65535, 'a') + "\xE9\n"},
    {"LetterAtTheLinePieceBoundary", std::string(4094, 'a') + "\xC3\xA9zz\n", std::string(4094, 'a') + "\xE9zz\n"},
    {"LetterAfterTheLinePieceBoundary", std::string(4095, 'a') + "\xC3\xA9zz\n", std::string(4095, 'a') + "\xE9zz\n"},
    {"ReferenceAtTheLinePieceBoundary", std::string(4094, 'a') + "\xC5\x99zz\n", std::string(4094, 'a') + "~zz\n",
     "&#345;"},
    {"FullPieceThenCrLf", std::string(4094, 'a') + "\xC3\xA9\r\nb\n", std::string(4094, 'a') + "\xE9\r\nb\n"},
    {"LongListPiece", std::string(5118, 'a') + "\xC5\x99zz\n", std::string(5118, 'a') + "~zz\n", "&#345;"},
};

class InputEncodings : public testing::TestWithParam<std::tuple<Conversion, EncodingCase>> {};

TEST_P(InputEncodings, GiveTheWindows1252PageWithReferences)
{
    const auto& [conversion, c] = GetParam();
    // The expected page comes from the converter itself, so this test compares encodings and says
    // nothing about the markup.
    std::string expected = page(conversion, c.windows1252, InputEncoding::windows1252);
    // The references go into the finished page, since an ampersand put into the input would be
    // escaped by the conversion. Every "~" is replaced, including those in both the target and the
    // text of a link. The search restarts at the front each time, so a reference that contained
    // "~" would never let the loop end.
    for (std::size_t at; (at = expected.find('~')) != std::string::npos;) expected.replace(at, 1, c.reference);
    EXPECT_EQ(page(conversion, c.input, InputEncoding::automatic), expected);
}

// Pairs every conversion with every case and joins the two names, as in TextEuroSign.
INSTANTIATE_TEST_SUITE_P(Cases, InputEncodings,
                         testing::Combine(testing::ValuesIn(conversions), testing::ValuesIn(encoding_cases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// For tests that bring their own input and need only the choice of converter.
class Windows1252Input : public testing::TestWithParam<Conversion> {};

// Without a choice of encoding a UTF-8 file is read byte for byte, as always.
TEST_P(Windows1252Input, ReadsUtf8BytesAsTheyStand)
{
    const std::string utf8 = "Caf\xC3\xA9 \xC5\x99\n";
    const std::string as_bytes = page(GetParam(), utf8, InputEncoding::windows1252);
    EXPECT_EQ(as_bytes.find("&#345;"), std::string::npos) << as_bytes;
    // Shows that the input can tell the two readings apart. Read byte by byte, C5 99 is two
    // Windows-1252 characters; decoded, it is one character that needs a reference.
    EXPECT_NE(as_bytes, page(GetParam(), utf8, InputEncoding::automatic));
}

// Forced UTF-8 reads a byte that is not UTF-8 as Windows-1252, and a file of
// ASCII the same as ever.
TEST_P(Windows1252Input, ForcedUtf8TakesInvalidBytesAsWindows1252)
{
    // C3 A9 and the lone E9 both have to come out as the same letter, and the lone 81 as reference
    // 129. Two different references are needed, so the expected page is built on the spot with two
    // placeholders. Each replace changes one occurrence, and if a placeholder were absent from the
    // page it would throw.
    EXPECT_EQ(page(GetParam(), "Caf\xC3\xA9 caf\xE9 \xC5\x99 \x81\n", InputEncoding::utf8), [&] {
        std::string expected = page(GetParam(), "Caf\xE9 caf\xE9 ~ ^\n", InputEncoding::windows1252);
        expected.replace(expected.find('~'), 1, "&#345;");
        expected.replace(expected.find('^'), 1, "&#129;");
        return expected;
    }());
    EXPECT_EQ(page(GetParam(), "plain\n", InputEncoding::utf8),
              page(GetParam(), "plain\n", InputEncoding::windows1252));
}

INSTANTIATE_TEST_SUITE_P(Conversions, Windows1252Input, testing::ValuesIn(conversions),
                         [](const auto& info) { return std::string(info.param.name); });

// The header and footer files are copied as they stand, whatever the input.
TEST(InputEncodingOfText, CopiesHeaderAndFooterAsTheyStand)
{
    TempDir dir;
    // The literal is split because the digits 12 would otherwise be read as part of the escape
    // before them. Bytes 81 and 8D have no character in Windows-1252, so any decoding of the
    // header would show.
    const std::string header = dir.write("head.htm", "<p>Caf\xC3\xA9 \x81"
                                                     "12\x8D</p>\n");
    const std::string footer = dir.write("foot.htm", "<p>\xC5\x99</p>\n");
    const std::string output = dir.file("out.htm");
    ASSERT_EQ(velm62::text_to_html(
                  {"t", dir.write("in.txt", "\xC5\x99\n"), output, header, footer, "", "", InputEncoding::automatic}),
              0);
    const std::string page = read_file(output);
    // Only the line end differs from the file: LF has become CR LF.
    EXPECT_TRUE(page.starts_with("<p>Caf\xC3\xA9 \x81"
                                 "12\x8D</p>\r\n"))
        << page;
    EXPECT_TRUE(page.ends_with("<p>\xC5\x99</p>\r\n")) << page;
    // The same character stands raw in the footer and as a reference in the body, so the input was
    // decoded while the footer was not.
    EXPECT_NE(page.find("&#345;"), std::string::npos) << page;
}

} // namespace
