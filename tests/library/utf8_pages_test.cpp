// Pages written in UTF-8: each conversion's UTF-8 page holds the characters
// of its Windows-1252 page, with a declaration where the page has a head.
#include "encoding/unicode.h"
#include "encoding/windows1252.h"
#include "input_decoding.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using velm62::InputEncoding;
using velm62::PageEncoding;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

const std::string declaration = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n";

struct Conversion {
    const char* name;
    bool has_head;
    // Converts the file at input into output, reading it by the automatic
    // rule.
    std::function<void(const std::string& input, const std::string& output, PageEncoding page)> convert;
};

velm62::DataToListRequest list_request(const std::string& in, const std::string& out, PageEncoding page, bool wrapper)
{
    velm62::DataToListRequest r;
    r.input = in;
    r.output = out;
    r.source = velm62::ItemSource::file;
    r.add_wrapper = wrapper;
    r.encoding = InputEncoding::automatic;
    r.page_encoding = page;
    return r;
}

velm62::DataToTableRequest table_request(const std::string& in, const std::string& out, PageEncoding page, bool wrapper)
{
    velm62::DataToTableRequest r;
    r.input = in;
    r.output = out;
    r.add_wrapper = wrapper;
    r.encoding = InputEncoding::automatic;
    r.page_encoding = page;
    return r;
}

const Conversion conversions[] = {
    {"Text", true,
     [](const std::string& in, const std::string& out, PageEncoding page) {
         velm62::TextToHtmlRequest r{"notes.htm", in, out, "", "", "", "", InputEncoding::automatic};
         r.page_encoding = page;
         r.mended = true;
         EXPECT_EQ(velm62::text_to_html(r), 0);
     }},
    {"Code", true,
     [](const std::string& in, const std::string& out, PageEncoding page) {
         EXPECT_EQ(velm62::code_to_html({in, out, 2, 4, InputEncoding::automatic, page}), 0);
     }},
    {"ListPage", true,
     [](const std::string& in, const std::string& out, PageEncoding page) {
         EXPECT_GE(velm62::data_to_list(list_request(in, out, page, true)), 0);
     }},
    {"ListFragment", false,
     [](const std::string& in, const std::string& out, PageEncoding page) {
         EXPECT_GE(velm62::data_to_list(list_request(in, out, page, false)), 0);
     }},
    {"TablePage", true,
     [](const std::string& in, const std::string& out, PageEncoding page) {
         EXPECT_EQ(velm62::data_to_table(table_request(in, out, page, true)).code, 0);
     }},
    {"TableFragment", false,
     [](const std::string& in, const std::string& out, PageEncoding page) {
         EXPECT_EQ(velm62::data_to_table(table_request(in, out, page, false)).code, 0);
     }},
};

std::string page(const Conversion& conversion, const std::string& bytes, PageEncoding encoding)
{
    TempDir dir;
    const std::string output = dir.file("page.htm");
    conversion.convert(dir.write("in.txt", bytes), output, encoding);
    return read_file(output);
}

std::string utf8_of(char32_t c)
{
    char bytes[4];
    return std::string(bytes, velmora::encode_utf8(c, bytes));
}

// A Windows-1252 page as UTF-8, each numeric reference to a character that
// Windows-1252 lacks turned into the character, and each reference to a
// Windows-1252 byte from 128 to 159 ("&#151;") into its character (the
// conversions write other references on purpose: "&#8220;").
std::string as_characters(const std::string& windows1252_page)
{
    std::string text;
    for (std::size_t i = 0; i < windows1252_page.size(); ++i) {
        if (windows1252_page.compare(i, 2, "&#") == 0) {
            const std::size_t end = windows1252_page.find(';', i);
            const unsigned long number = std::stoul(windows1252_page.substr(i + 2, end - i - 2));
            if (number >= 256 && velmora::windows1252_byte(static_cast<char32_t>(number)) < 0) {
                text += utf8_of(static_cast<char32_t>(number));
                i = end;
                continue;
            }
            if (number >= 128 && number < 160) {
                text += utf8_of(velmora::windows1252_character(static_cast<unsigned char>(number)));
                i = end;
                continue;
            }
        }
        text += utf8_of(velmora::windows1252_character(static_cast<unsigned char>(windows1252_page[i])));
    }
    return text;
}

struct Text {
    const char* name;
    std::string utf8;
};

// A line of n characters of x, then the character c: c stands at a piece
// boundary when n is the conversion's line limit.
std::string at_boundary(std::size_t n, const char* c) { return std::string(n, 'x') + c + "\n"; }

const Text texts[] = {
    {"Accents", "Caf\xC3\xA9 na\xC3\xAFve \xC3\xBC\xC3\xB1\n"},
    {"Dashes", "a \xE2\x80\x93 b \xE2\x80\x94 c\n"},
    {"Euro", "Price: 5 \xE2\x82\xAC, 6\xE2\x82\xAC\n"},
    {"CheckMark", "Done \xE2\x9C\x93\n"},
    {"Greek", "\xCE\xB1\xCE\xB2\xCE\xB3 \xCE\xA9\n"},
    {"Emoji", "Smile \xF0\x9F\x98\x80 here\n"},
    {"MarkupAndQuotes", "a < b & \"c\" \xE2\x80\x9C"
                        "d\xE2\x80\x9D\n"},
    {"AtTheTextLineLimit", at_boundary(4095, "\xE2\x9C\x93")},
    {"AtTheTableLineLimit", at_boundary(5119, "\xC3\xA9")},
};

class Utf8Pages : public testing::TestWithParam<std::tuple<Conversion, Text>> {};

TEST_P(Utf8Pages, HoldTheCharactersOfTheWindows1252Page)
{
    const auto& [conversion, text] = GetParam();
    const std::string windows1252 = page(conversion, text.utf8, PageEncoding::windows1252);
    const std::string utf8 = page(conversion, text.utf8, PageEncoding::follow_input);
    ASSERT_TRUE(velmora::is_valid_utf8(utf8));
    std::string expected = as_characters(windows1252);
    if (conversion.has_head) {
        const std::size_t head = expected.find("<head>") + 6;
        expected.insert(expected.compare(head, 2, "\r\n") == 0 ? head + 2 : head,
                        expected.compare(head, 2, "\r\n") == 0 ? declaration : "\r\n" + declaration);
    }
    EXPECT_EQ(utf8, expected);
    // Declared once, before the title; a fragment has nothing to declare in.
    const std::size_t declared = utf8.find("charset=utf-8");
    if (conversion.has_head) {
        EXPECT_LT(declared, utf8.find("<title>"));
        EXPECT_EQ(utf8.find("charset=", declared + 1), std::string::npos);
    } else {
        EXPECT_EQ(declared, std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Pages, testing::Combine(testing::ValuesIn(conversions), testing::ValuesIn(texts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class PageChoices : public testing::TestWithParam<Conversion> {};

// A file of Windows-1252 bytes or of ASCII gives today's bytes unless UTF-8
// is forced; then its Windows-1252 characters are written in UTF-8.
TEST_P(PageChoices, FollowTheInputOrAreForced)
{
    const std::string windows1252 = "caf\xE9 \x96\n";
    const std::string today = page(GetParam(), windows1252, PageEncoding::windows1252);
    EXPECT_EQ(page(GetParam(), windows1252, PageEncoding::follow_input), today);
    const std::string forced = page(GetParam(), windows1252, PageEncoding::utf8);
    EXPECT_TRUE(velmora::is_valid_utf8(forced));
    EXPECT_NE(forced.find("\xE2\x80\x93"), std::string::npos) << forced;
    EXPECT_EQ(forced.find("charset=utf-8") != std::string::npos, GetParam().has_head);

    const std::string ascii = "plain text\n";
    EXPECT_EQ(page(GetParam(), ascii, PageEncoding::follow_input), page(GetParam(), ascii, PageEncoding::windows1252));
}

// A control character other than tab, LF, FF and CR (C0, DEL, C1) goes into
// a UTF-8 page as U+FFFD, which a page may hold; a Windows-1252 page keeps
// today's bytes.
TEST_P(PageChoices, WriteControlCharactersAsReplacementsInUtf8)
{
    constexpr char bytes[] = "a\x01"
                             "b\0c\x1B"
                             "d\x7F"
                             "e\tf\x0C"
                             "g\rh \xC2\x85 \xC3\xA9\n";
    const std::string controls(bytes, sizeof bytes - 1);
    const std::string utf8 = page(GetParam(), controls, PageEncoding::follow_input);
    ASSERT_TRUE(velmora::is_valid_utf8(utf8));
    std::size_t replacements = 0;
    for (std::size_t at = utf8.find("\xEF\xBF\xBD"); at != std::string::npos; at = utf8.find("\xEF\xBF\xBD", at + 1))
        ++replacements;
    EXPECT_EQ(replacements, 5u) << utf8;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        EXPECT_FALSE((byte < 0x20 && std::string_view("\t\n\f\r").find(utf8[i]) == std::string_view::npos) ||
                     byte == 0x7F ||
                     (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0))
            << i << ": " << utf8;
    }
    EXPECT_NE(utf8.find("\x0C"
                        "g\rh"),
              std::string::npos)
        << utf8;

    const std::string windows1252 = page(GetParam(), controls, PageEncoding::windows1252);
    EXPECT_NE(windows1252.find(controls.substr(0, 8)), std::string::npos) << windows1252;
}

INSTANTIATE_TEST_SUITE_P(Conversions, PageChoices, testing::ValuesIn(conversions),
                         [](const auto& info) { return std::string(info.param.name); });

// The characters the text conversion writes as others: the plain export
// keeps the specified bytes, the mended Windows-1252 page writes "\xBA" and
// "\xEF" as themselves, and in a UTF-8 page every character stands as
// itself, with no reference to the C1 controls.
TEST(Utf8PagesOfText, CharactersStandAsThemselves)
{
    const std::string utf8 = "x \xC2\xBA \xC3\xAF \xE2\x80\xA6 \xE2\x80\x94 a--b y\n";
    const std::string windows1252 = "x \xBA \xEF \x85 \x97 a--b y\n";
    const std::string as_itself = "x &ordm; &iuml; \xE2\x80\xA6 \xE2\x80\x94 a \xE2\x80\x94 b y\r\n";
    struct Case {
        const char* name;
        std::string input;
        PageEncoding page;
        bool mended;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {"plain", windows1252, PageEncoding::windows1252, false, "x &deg; ' ... &#151; a &#151; b y\r\n"},
             {"plain from UTF-8", utf8, PageEncoding::windows1252, false, "x &deg; ' ... &#151; a &#151; b y\r\n"},
             {"mended", windows1252, PageEncoding::follow_input, true, "x &ordm; &iuml; ... &#151; a &#151; b y\r\n"},
             {"UTF-8", utf8, PageEncoding::follow_input, true, as_itself},
             {"UTF-8, not mended", utf8, PageEncoding::follow_input, false, as_itself},
             {"UTF-8 from Windows-1252", windows1252, PageEncoding::utf8, true, as_itself},
         }) {
        TempDir dir;
        velm62::TextToHtmlRequest request{
            "t.htm", dir.write("in.txt", c.input), dir.file("t.htm"), "", "", "", "", InputEncoding::automatic, c.page,
            c.mended};
        ASSERT_EQ(velm62::text_to_html(request), 0);
        const std::string written = read_file(request.output);
        EXPECT_NE(written.find("\r\n" + c.line), std::string::npos) << c.name << ": " << written;
        if (c.line != as_itself) continue;
        for (int number = 128; number < 160; ++number)
            EXPECT_EQ(written.find("&#" + std::to_string(number) + ";"), std::string::npos) << c.name;
    }
}

// A UTF-8 header or footer makes the page UTF-8, whatever its input; both
// are then written as characters, a Windows-1252 one too.
TEST(Utf8PagesOfText, FollowTheHeaderAndFooter)
{
    TempDir dir;
    const std::string input = dir.write("in.txt", "caf\xE9\n");
    const std::string output = dir.file("out.htm");
    velm62::TextToHtmlRequest request{"t",
                                      input,
                                      output,
                                      dir.write("head.htm", "<html><head><title>\xC5\x99</title>\n"),
                                      dir.write("foot.htm", "<p>\xE9</p>\n"),
                                      "",
                                      "",
                                      InputEncoding::automatic};
    request.page_encoding = PageEncoding::follow_input;
    ASSERT_EQ(velm62::text_to_html(request), 0);
    const std::string written = read_file(output);
    EXPECT_TRUE(written.starts_with("<html><head><title>\xC5\x99</title>\r\n")) << written;
    EXPECT_EQ(written.find("charset="), std::string::npos) << "the user's own head is left as it is";
    EXPECT_NE(written.find("caf&eacute;"), std::string::npos) << written;
    EXPECT_TRUE(written.ends_with("<p>\xC3\xA9</p>\r\n")) << written;

    // With Windows-1252 header and input the page stays as it was.
    request.header = dir.write("head1252.htm", "<p>\xE9</p>\n");
    ASSERT_EQ(velm62::text_to_html(request), 0);
    EXPECT_TRUE(read_file(output).starts_with("<p>\xE9</p>\r\n"));
}

// A template of no file is UTF-8 only when asked; its title is Windows-1252
// text and its file names stand as they are.
TEST(Utf8PagesOfText, TemplateTitleAndNames)
{
    TempDir dir;
    const std::string output = dir.file("page.htm");
    velm62::TextToHtmlRequest request{"Caf\xE9 \x80", "", output, "", "", "", ""};
    request.page_encoding = PageEncoding::follow_input;
    ASSERT_EQ(velm62::text_to_html(request), 0);
    EXPECT_NE(read_file(output).find("<title>Caf\xE9 \x80</title>"), std::string::npos);

    request.page_encoding = PageEncoding::utf8;
    ASSERT_EQ(velm62::text_to_html(request), 0);
    EXPECT_NE(read_file(output).find("<title>Caf\xC3\xA9 \xE2\x82\xAC</title>"), std::string::npos);

    // A character the title's Windows-1252 lacks, as a numeric reference,
    // is the character again; other references stay.
    request.title = "&#10003; &#233; &#1 &#99999999;";
    ASSERT_EQ(velm62::text_to_html(request), 0);
    EXPECT_NE(read_file(output).find("<title>\xE2\x9C\x93 &#233; &#1 &#99999999;</title>"), std::string::npos)
        << read_file(output);

#if !defined(_WIN32)
    // File names on Windows are in the ANSI code page, not UTF-8.
    const std::string code_page = dir.file("code.htm");
    ASSERT_EQ(velm62::code_to_html(
                  {dir.write("caf\xC3\xA9.c", "x\n"), code_page, 0, 4, InputEncoding::automatic, PageEncoding::utf8}),
              0);
    EXPECT_NE(read_file(code_page).find("<title>caf\xC3\xA9.c converted to code.htm</title>"), std::string::npos);
#endif
}

#if !defined(_WIN32)
// A UTF-8 file name (as Linux file systems hold them) goes into a
// Windows-1252 page in Windows-1252, with references for the characters it
// lacks, so the page holds one encoding; a Windows-1252 name stands as it is.
TEST(Windows1252Pages, TakeUtf8FileNamesInTheirOwnEncoding)
{
    TempDir dir;
    const std::string utf8_name = dir.write("caf\xC3\xA9 \xE2\x9C\x93.txt", "a,1\n");
    const std::string windows_name = dir.write("caf\xE9.txt", "a,1\n");
    const std::string page = dir.file("out.htm");
    const std::string unicode_page = dir.file("\xC3\xA9.htm");
    struct Case {
        const char* name;
        std::function<void()> convert;
        const char* title;
    };
    const Case cases[] = {
        {"code",
         [&] {
             velm62::code_to_html({utf8_name, page, 0, 4, InputEncoding::windows1252, PageEncoding::windows1252});
         },
         "<title>caf\xE9 &#10003;.txt converted to out.htm</title>"},
        {"code, Windows-1252 name",
         [&] {
             velm62::code_to_html({windows_name, page, 0, 4, InputEncoding::windows1252, PageEncoding::windows1252});
         },
         "<title>caf\xE9.txt converted to out.htm</title>"},
        {"list",
         [&] {
             velm62::DataToListRequest request;
             request.input = utf8_name;
             request.output = page;
             request.source = velm62::ItemSource::file;
             request.add_wrapper = true;
             velm62::data_to_list(request);
         },
         "items in caf\xE9 &#10003;.txt."},
        {"table",
         [&] {
             velm62::DataToTableRequest request;
             request.input = utf8_name;
             request.output = page;
             request.add_wrapper = true;
             velm62::data_to_table(request);
         },
         "data in caf\xE9 &#10003;.txt."},
        {"text",
         [&] {
             velm62::text_to_html({"\xC3\xA9.htm", windows_name, unicode_page, "", "", "", ""});
         },
         "<title>\xE9.htm</title>"},
    };
    for (const Case& c : cases) {
        c.convert();
        const std::string written = read_file(std::string(c.name) == "text" ? unicode_page : page);
        EXPECT_NE(written.find(c.title), std::string::npos) << c.name << ": " << written;
    }
}
#endif

} // namespace
