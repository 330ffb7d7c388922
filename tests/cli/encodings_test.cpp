// The encodings velmora reads its inputs in and writes its pages in.
#include "cli_fixture.h"

#include "velm62.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora::test {

namespace {

// Each command is run with each choice of encoding, and its page is compared byte for byte with
// one the library makes from the matching flags. Two fixed expectations at the end keep the
// comparison from passing when both sides are wrong in the same way.
TEST_F(Cli, ReadsInputsInTheChosenEncoding)
{
    // The accented letters and the dash exist in Windows-1252, but the last letter, U+0159, does
    // not. One input thus shows both kinds of character.
    const std::string input = dir.write("utf8.txt", "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x94 \xC5\x99\n");
    struct Command {
        std::string name;
        std::function<int(const char* output, int32_t flags)> direct;
    };
    fs::create_directory(dir.path() / "cli");
    fs::create_directory(dir.path() / "direct");
    const std::vector<Command> commands = {
        {"text",
         [&](const char* out, int32_t flags) {
             // The text command adds a flag of its own to those of the encoding; the other three
             // commands pass the encoding flags alone.
             return txt2h_ex("", input.c_str(), out, "", "", "", "", 0, flags | VELM62_TEXT_MENDED);
         }},
        {"code", [&](const char* out, int32_t flags) { return c2h_ex(input.c_str(), out, 4, 4, flags); }},
        {"list", [&](const char* out,
                     int32_t flags) { return datalist_ex(input.c_str(), out, 0, 1, 2, 0, 1, 0, 0, 0, flags); }},
        {"table",
         [&](const char* out, int32_t flags) {
             return reg_tbl_ex(input.c_str(), out, ',', 2, 0, 0, 0, "", "", -1, 1, 1, 4, 4, flags);
         }},
    };
    struct Choice {
        std::vector<std::string> option;
        int32_t flags;
    };
    // Pages follow their files, as VELM62_PAGE_UTF8_FROM_UNICODE chooses.
    const int32_t follow = VELM62_PAGE_UTF8_FROM_UNICODE;
    // Giving no option must equal auto. Windows-1252 has no input flag: it is what the library
    // reads when neither of the other two is set.
    const std::vector<Choice> choices = {{{}, VELM62_INPUT_AUTOMATIC | follow},
                                         {{"--encoding", "auto"}, VELM62_INPUT_AUTOMATIC | follow},
                                         {{"--encoding", "utf-8"}, VELM62_INPUT_UTF8 | follow},
                                         {{"--encoding", "windows-1252"}, follow}};
    for (const Command& command : commands) {
        for (const Choice& choice : choices) {
            // Both pages are called page.htm, in separate folders, so a title taken from the file
            // name cannot make them differ. The name is used again in every round, hence --force.
            std::vector<std::string> args = {command.name, input, "-o", dir.file("cli/page.htm"), "--force"};
            args.insert(args.end(), choice.option.begin(), choice.option.end());
            const Outcome run = velmora(args);
            EXPECT_EQ(run.status, 0) << run.err;
            const std::string direct = dir.file("direct/page.htm");
            EXPECT_GE(command.direct(direct.c_str(), choice.flags), 0);
            EXPECT_EQ(read_file(dir.file("cli/page.htm")), read_file(direct)) << command.name << " " << choice.flags;
        }
        EXPECT_NE(velmora({command.name, "--help"}).out.find("--encoding"), std::string::npos) << command.name;
        // An unknown encoding is wrong usage, and the message has to list the accepted names.
        const Outcome wrong = velmora({command.name, input, "--encoding", "latin-1"});
        EXPECT_EQ(wrong.status, 2) << command.name;
        EXPECT_NE(wrong.err.find("auto, utf-8 or windows-1252"), std::string::npos) << wrong.err;
    }
    // The accented letters become named entities even in a UTF-8 page, while the dash and U+0159
    // stand as their own bytes.
    velmora({"text", input, "-o", dir.file("auto.htm")});
    EXPECT_NE(read_file(dir.file("auto.htm")).find("Caf&eacute; cr&egrave;me \xE2\x80\x94 \xC5\x99"),
              std::string::npos);
    velmora({"text", input, "-o", dir.file("1252.htm"), "--page-encoding", "windows-1252"});
    // In Windows-1252 the dash turns into reference 151 and U+0159 into its decimal value, 345.
    EXPECT_NE(read_file(dir.file("1252.htm")).find("Caf&eacute; cr&egrave;me &#151; &#345;"), std::string::npos);
}

// Which encoding each command's page gets: a converter's follows its files,
// a page made from no file (a template, a blank list, a table design) the
// locale; --page-encoding chooses either way.
TEST_F(Cli, PagesGetTheEncodingOfTheirFilesOrOfTheLocale)
{
    const std::string utf8 = dir.write("utf8.txt", "x \xC5\x99,1\n");
    // The byte 96 is an en dash in Windows-1252 and cannot stand alone in UTF-8, so automatic
    // detection has to settle on Windows-1252 for this file.
    const std::string windows1252 = dir.write("w.txt", "x \x96,1\n");
    const std::string design = dir.write("d.tbl", velmora::table_file_text(sample_table("")));
    const std::string declared = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    struct Case {
        const char* name;
        std::vector<std::string> args; // written to page.htm
        std::string locale;
        std::string fragment; // in the page
        bool utf8;            // the page is UTF-8 and declared (or a fragment without a head)
    };
    // The unforced text cases run on the locale opposite to their file: UTF-8 input on C,
    // Windows-1252 input on C.UTF-8. A page that followed the locale by mistake would therefore
    // fail. Cases without a file run on both locales and must change with them. The table's
    // fragment stops before the comma, which splits the cells.
    for (const Case& c : std::vector<Case>{
             {"text from UTF-8", {"text", utf8}, "C", "x \xC5\x99,1", true},
             {"text forced Windows-1252", {"text", utf8, "--page-encoding", "windows-1252"}, "C", "x &#345;,1", false},
             {"text from Windows-1252", {"text", windows1252}, "C.UTF-8", "x \x96,1", false},
             {"text forced UTF-8", {"text", windows1252, "--page-encoding", "utf-8"}, "C", "x \xE2\x80\x93,1", true},
             {"code from UTF-8", {"code", utf8}, "C", "x \xC5\x99,1", true},
             {"list from UTF-8", {"list", utf8, "--wrapper"}, "C", "x \xC5\x99,1", true},
             {"table from UTF-8", {"table", utf8, "--wrapper"}, "C", "x \xC5\x99", true},
             {"table fragment from UTF-8", {"table", utf8}, "C", "x \xC5\x99", false},
             {"template on C", {"template", "--title", "Caf\xC3\xA9"}, "C", "<title>Caf\xE9</title>", false},
             {"template on UTF-8",
              {"template", "--title", "Caf\xC3\xA9"},
              "C.UTF-8",
              "<title>Caf\xC3\xA9</title>",
              true},
             {"template forced Windows-1252",
              {"template", "--title", "Caf\xC3\xA9", "--page-encoding", "windows-1252"},
              "C.UTF-8",
              "<title>Caf\xE9</title>",
              false},
             {"blank list on UTF-8", {"list", "--items", "2", "--wrapper"}, "C.UTF-8", "<li>", true},
             {"blank list on C", {"list", "--items", "2", "--wrapper"}, "C", "<li>", false},
             {"design on C", {"tbl", design}, "C", "Caf\xE9", false},
             {"design on UTF-8", {"tbl", design}, "C.UTF-8", "Caf\xC3\xA9", true},
         }) {
        std::vector<std::string> args = c.args;
        const std::string page = dir.file("page.htm");
        // The template's output goes right after the command name, ahead of the options; the other
        // commands take it through -o.
        if (args[0] == "template")
            args.insert(args.begin() + 1, page);
        else
            args.insert(args.end(), {"-o", page});
        args.push_back("--force");
        Start how;
        how.locale = c.locale;
        const Outcome run = velmora(args, how);
        // A failed run has to end the test here, because page.htm could still be the page of the
        // case before and the checks below would read that.
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        const std::string written = read_file(page);
        EXPECT_NE(written.find(c.fragment), std::string::npos) << c.name << ": " << written;
        const bool has_head = written.find("<head>") != std::string::npos;
        // The comparison works both ways: the declaration must be present in a UTF-8 page with a
        // head and absent from every other page. A fragment has no head, so it passes just without
        // one, whatever its encoding.
        EXPECT_EQ(written.find(declared) != std::string::npos, c.utf8 && has_head) << c.name;
    }
    const Outcome wrong = velmora({"text", utf8, "--page-encoding", "latin-1"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(velmora({"tbl", "--help"}).out.find("--page-encoding"), std::string::npos);
}

// What a pipe gives on each locale, and the pages of the text conversion as
// their readers expect them: the characters of the input, links escaped
// once, and a standard end after a custom header that closes only what the
// page opened. An empty CSV line is a row.
TEST_F(Cli, PipesFollowTheLocaleAndPagesHoldTheirInput)
{
    const std::string declared = "charset=utf-8";
    // This header opens html and body but has no head and no blockquote. The page's end must close
    // those two and nothing else, and no charset declaration may be added.
    const std::string header = dir.write("head.htm", "<html><body>\n");
    struct Case {
        const char* name;
        std::string locale;
        std::vector<std::string> args; // standard input to standard output
        std::string input;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    for (const Case& c : std::vector<Case>{
             {"UTF-8 table",
              "C.UTF-8",
              {"table", "--csv", "--wrapper", "--padding", "0"},
              "caf\xC3\xA9\n",
              {declared, "<td>caf\xC3\xA9</td>"},
              {}},
             {"Windows-1252 table",
              "C",
              {"table", "--csv", "--wrapper", "--padding", "0"},
              "caf\xC3\xA9\n",
              {"<td>caf\xC3\xA9</td>"},
              {declared}},
             {"UTF-8 text, a stray byte",
              "C.UTF-8",
              {"text"},
              "caf\xC3\xA9 \xE9\n",
              {declared, "caf&eacute; &eacute;\r\n"},
              {}},
             {"Windows-1252 text", "C", {"text"}, "caf\xC3\xA9\n", {"caf&Atilde;&copy;\r\n"}, {declared}},
             {"Windows-1252 chosen",
              "C.UTF-8",
              {"text", "--encoding", "windows-1252"},
              "caf\xC3\xA9\n",
              {"caf&Atilde;&copy;\r\n"},
              {declared}},
             {"UTF-8 list",
              "C.UTF-8",
              {"list", "--wrapper"},
              "\xE2\x9C\x93 done\n",
              {declared, "<li>\xE2\x9C\x93 done"},
              {}},
             {"UTF-8 code", "C.UTF-8", {"code"}, "\xE2\x9C\x93 done\n", {declared, "\xE2\x9C\x93 done"}, {}},
             {"characters in UTF-8",
              "C.UTF-8",
              {"text"},
              "x \xC2\xBA \xC3\xAF \xE2\x80\xA6 \xE2\x80\x94 a--b y\x01z\n",
              {"x &ordm; &iuml; \xE2\x80\xA6 \xE2\x80\x94 a \xE2\x80\x94 b y\xEF\xBF\xBDz\r\n"},
              {"&#151;", "\x01"}},
             {"characters in Windows-1252",
              "C",
              {"text"},
              "x \xBA \xEF \x85 \x97 a--b y\x01z\n",
              {"x &ordm; &iuml; ... &#151; a &#151; b y\x01z\r\n"},
              {}},
             {"links",
              "C",
              {"text"},
              "http://ex.com/p?q=1&r=2 x\nhttps://ex.com/p?q=1&r=2 y\nwww.ex.com/p?q=1&r=2 w\n"
              "see https://a.com/x and http://b.com/y\nsee www.c.com and ftp://d.com/z\n",
              {"<a href=\"http://ex.com/p?q=1&amp;r=2\">http://ex.com/p?q=1&amp;r=2</a> x",
               "<a href=\"https://ex.com/p?q=1&amp;r=2\">https://ex.com/p?q=1&amp;r=2</a> y",
               "<a href=\"http://www.ex.com/p?q=1&amp;r=2\">www.ex.com/p?q=1&amp;r=2</a> w",
               "see <a href=\"https://a.com/x\">https://a.com/x</a> and <a href=\"http://b.com/y\">http://b.com/y</a>",
               "see <a href=\"http://www.c.com\">www.c.com</a> and <a href=\"ftp://d.com/z\">ftp://d.com/z</a>"},
              {"&amp;amp;"}},
             {"custom header",
              "C.UTF-8",
              {"text", "--header", header},
              "caf\xC3\xA9\n",
              {"<html><body>\r\n", "caf&eacute;\r\n\r\n</body>\r\n</html>\r\n\r\n"},
              {"blockquote", declared}},
             {"empty CSV lines",
              "C",
              {"table", "--csv", "--padding", "0"},
              "a\r\n\r\nb\r\n",
              {"<tr><td>a</td>\r\n</tr>\r\n<tr><td>&nbsp;</td>\r\n</tr>\r\n<tr><td>b</td>\r\n</tr>\r\n</table>"},
              {}},
         }) {
        Pipe pipe;
        // The whole input is written before the program starts, so nothing is reading yet. It has
        // to fit in the pipe's buffer, or this call would block; keep the inputs short.
        ASSERT_TRUE(write_all(pipe.writing(), c.input));
        // The reader sees the end of its input when no writing end is left open. Without this the
        // program would wait for more and the test would hang.
        pipe.close_writing();
        Start how;
        how.input_descriptor = pipe.reading();
        how.locale = c.locale;
        std::vector<std::string> args = c.args;
        // The first dash names standard input as the file to convert and the second sends the page
        // to standard output, so the page can be searched in run.out.
        args.insert(args.end(), {"-", "-o", "-"});
        const Outcome run = velmora(args, how);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        for (const std::string& text : c.present)
            EXPECT_NE(run.out.find(text), std::string::npos) << c.name << ": " << text << " in " << run.out;
        // The absent texts catch what a search for the right text would miss, such as an ampersand
        // escaped twice in a link or a raw control byte beside its replacement.
        for (const std::string& text : c.absent)
            EXPECT_EQ(run.out.find(text), std::string::npos) << c.name << ": " << text << " in " << run.out;
    }
}

} // namespace

} // namespace velmora::test
