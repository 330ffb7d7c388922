// The velmora command run as a user runs it.
#include "table_file.h"
#include "table_html_writer.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <variant>
#include <vector>

using velmora::test::read_file;
using velmora::test::TempDir;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& arg)
{
    std::string q = "'";
    for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Cli : public testing::Test {
protected:
    Outcome velmora(const std::vector<std::string>& args)
    {
        std::string command = quoted(VELMORA_CLI);
        for (const std::string& arg : args) command += " " + quoted(arg);
        const std::string out = logs.file("out.log");
        const std::string err = logs.file("err.log");
        const int raw = std::system((command + " >" + quoted(out) + " 2>" + quoted(err) + " </dev/null").c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
    }

    std::vector<std::string> files_in_dir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    TempDir logs;
};

// A saved design that exercises the writer: a span, own colours, a font,
// alignment, a percent width, a quote and a non-ASCII letter, with wrapper,
// centring and table colours on.
velmora::TableFile sample_table(const std::string& designed_for)
{
    velmora::TableFile table;
    table.design.FitCellsToGrid(2, 3);
    table.design.ChangeSpan(1, 2, 2, 1);
    velmora::TableCell& first = table.design.cell(1, 1);
    first.Content = "Caf\xC3\xA9 \"du coin\"";
    first.Align = 2;
    first.FontFace = "Arial";
    first.FontSize = "+1";
    velmora::TableCell& coloured = table.design.cell(1, 3);
    coloured.Content = "x";
    coloured.TextColor = 0x0000FF;
    coloured.BackgroundColor = 0xFFFF00;
    velmora::TableCell& sized = table.design.cell(2, 1);
    sized.Width = 40;
    sized.WidthInPixels = 0;
    sized.Height = 30;
    table.options.add_html_wrapper = true;
    table.options.center_table = true;
    table.options.use_table_colours = true;
    table.options.layout.width = 80;
    table.options.layout.width_in_pixels = 0;
    table.options.layout.border = 0;
    table.output_file = designed_for;
    return table;
}

std::string expected_html(const velmora::TableFile& table)
{
    return velmora::TableHtml(table.design, table.options);
}

TEST_F(Cli, ConvertsATextFileBesideIt)
{
    const std::string input = dir.write("mail.txt", "Subject: Hi\n\nSee you--soon.\n");
    const Outcome run = velmora({"text", input});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + " -> " + dir.file("mail.htm") + ": Conversion successful.\n");
    const std::string page = read_file(dir.file("mail.htm"));
    EXPECT_NE(page.find("<title>mail.htm</title>"), std::string::npos);
    EXPECT_NE(page.find("See you &#151; soon.\r\n"), std::string::npos);
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"mail.htm", "mail.txt"}));
}

TEST_F(Cli, ManyInputsIntoAFolderWithOneFailure)
{
    const std::string a = dir.write("a.txt", "A\n");
    const std::string missing = dir.file("missing.txt");
    fs::create_directory(dir.path() / "web");
    const Outcome run = velmora({"text", a, missing, "--out-dir", dir.file("web"), "--text-color", "#00ff00"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, a + " -> " + dir.file("web/a.htm") + ": Conversion successful.\n" + missing + " -> " +
                           dir.file("web/missing.htm") + ": Could not open input file.\n");
    EXPECT_NE(read_file(dir.file("web/a.htm")).find("text=\"#00FF00\""), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.file("web/missing.htm")));
}

TEST_F(Cli, RefusesABadColourBeforeWritingAnything)
{
    const std::string input = dir.write("a.txt", "A\n");
    for (const std::string colour : {"red", "#12345", "#1234567", "#12345G", "123456"}) {
        const Outcome run = velmora({"text", input, "--background-color", colour});
        EXPECT_EQ(run.status, 2) << colour;
        EXPECT_NE(run.err.find("--background-color"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("#RRGGBB"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir.file("a.htm")));
    }
}

TEST_F(Cli, ReplacesAnExistingOutputOnlyWithForce)
{
    const std::string input = dir.write("a.txt", "new\n");
    const std::string output = dir.write("a.htm", "old");
    Outcome run = velmora({"text", input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, input + " -> " + output + ": Output file exists; skipped (use --force to replace it).\n");
    EXPECT_EQ(read_file(output), "old");

    run = velmora({"text", input, "--force"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(read_file(output).find("new\r\n"), std::string::npos);
}

TEST_F(Cli, NeverWritesOverItsOwnInput)
{
    const std::string input = dir.write("page.htm", "precious\n");
    const Outcome run = velmora({"text", input, "--force"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, input + " -> " + input + ": The output file is one of the files read; it is not replaced.\n");
    EXPECT_EQ(read_file(input), "precious\n");
}

TEST_F(Cli, FailedConversionLeavesNoPartialPageAndKeepsTheOldOne)
{
    const std::string html = dir.write("h.txt", "text\n<html>\n");
    Outcome run = velmora({"text", html});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, html + " -> " + dir.file("h.htm") +
                           ": Input file contains \"<HTML>\" so appears to be HTML, not text. No output file "
                           "created.\n");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"h.txt"}));

    const std::string input = dir.write("a.txt", "A\n");
    const std::string output = dir.write("a.htm", "old page");
    run = velmora({"text", input, "--force", "--header", dir.file("missing-header.htm")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, input + " -> " + output + ": Could not open header file (standard header used).\n");
    EXPECT_EQ(read_file(output), "old page");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.htm", "a.txt", "h.txt"}));
}

TEST_F(Cli, OutputInAMissingFolder)
{
    const std::string input = dir.write("a.txt", "A\n");
    const Outcome run = velmora({"text", input, "-o", dir.file("nowhere/a.htm")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, input + " -> " + dir.file("nowhere/a.htm") + ": Could not open output file.\n");
}

TEST_F(Cli, WritesATemplateWithAUnicodeTitle)
{
    const std::string output = dir.file("t.htm");
    const Outcome run = velmora({"template", output, "--title", "Caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, output + ": HTML template file successfully created.\n");
    const std::string page = read_file(output);
    EXPECT_NE(page.find("<title>Caf\xE9 \x80 &#937;</title>"), std::string::npos);
    EXPECT_NE(page.find("Page content goes here."), std::string::npos);
    EXPECT_EQ(fs::status(output).permissions() & fs::perms::others_read, fs::perms::others_read)
        << "a page is readable like any other file";
}

TEST_F(Cli, Usage)
{
    EXPECT_EQ(velmora({}).status, 2);
    EXPECT_EQ(velmora({"nonsense"}).status, 2);
    EXPECT_EQ(velmora({"text"}).status, 2);

    const Outcome two_outputs = velmora({"text", "a.txt", "b.txt", "-o", "x.htm"});
    EXPECT_EQ(two_outputs.status, 2);
    EXPECT_NE(two_outputs.err.find("--out-dir"), std::string::npos) << two_outputs.err;

    const Outcome help = velmora({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("text"), std::string::npos);
    EXPECT_NE(help.out.find("template"), std::string::npos);

    const Outcome version = velmora({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("velmora "), std::string::npos);
}

TEST_F(Cli, CodeWithMarginAndTabs)
{
    const std::string input = dir.write("prog.c", "if (a < b)\tx = 1;\n");
    const Outcome run = velmora({"code", input, "--margin", "2", "--tab-spaces", "3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + " -> " + dir.file("prog.htm") + ": Conversion successful.\n");
    EXPECT_NE(read_file(dir.file("prog.htm")).find("<pre>  if (a &lt; b)   x = 1;\r\n</pre>"), std::string::npos);
}

TEST_F(Cli, ListsFromFilesAndBlankLists)
{
    const std::string items = dir.write("fruit.txt", "12. Apples\n    fresh\n13. Pears\n");
    Outcome run = velmora({"list", items, "--ordered", "--split", "numerals", "--style", "unspecified"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, items + " -> " + dir.file("fruit.htm") + ": HTML written for an ordered list with 2 items.\n");
    EXPECT_EQ(read_file(dir.file("fruit.htm")),
              "\r\n<ol start=\"12\">\r\n<li>Apples fresh\r\n<li>Pears\r\n</ol>\r\n");

    const std::string blank = dir.file("blank.htm");
    run = velmora({"list", "--items", "2", "--numbered", "--style", "square", "-o", blank});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, blank + ": HTML written for an unordered list with 2 items.\n");
    EXPECT_EQ(read_file(blank), "\r\n<ul type=\"square\">\r\n<li> Item 1\r\n<li> Item 2\r\n</ul>\r\n");
}

TEST_F(Cli, ListWithoutItemsWritesNothing)
{
    const std::string empty = dir.write("empty.txt", "\n\n");
    const Outcome run = velmora({"list", empty});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, empty + " -> " + dir.file("empty.htm") + ": No list items found in input file.\n");
    EXPECT_FALSE(fs::exists(dir.file("empty.htm")));
}

TEST_F(Cli, TableReportsItsTrueSize)
{
    std::string row;
    for (int i = 0; i < 120; ++i) row += "v,";
    const std::string input = dir.write("wide.csv", row + "\n" + row + "\n");
    const Outcome run = velmora({"table", input, "--border", "none", "--width", "80%"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + " -> " + dir.file("wide.htm") + ": HTML written for a table with 2 rows and 120 columns.\n");
    EXPECT_NE(read_file(dir.file("wide.htm")).find("<table width=\"80%\" cellpadding=\"4\" cellspacing=\"4\">"),
              std::string::npos);
}

TEST_F(Cli, RefusesNumbersOutOfRangeBeforeWritingAnything)
{
    const std::string input = dir.write("a.csv", "a\n");
    struct Refusal {
        std::vector<std::string> args;
        std::string option;
        std::string range;
    };
    for (const Refusal& refusal : std::vector<Refusal>{
             {{"code", input, "--margin", "9"}, "--margin", "0 to 8"},
             {{"code", input, "--tab-spaces", "0"}, "--tab-spaces", "1 to 8"},
             {{"list", "--items", "1000", "-o", dir.file("a.htm")}, "--items", "1 to 999"},
             {{"list", "--items", "0", "-o", dir.file("a.htm")}, "--items", "1 to 999"},
             {{"list", "--items", "3", "--start", "0", "-o", dir.file("a.htm")}, "--start", "1 to 999"},
             {{"list", input, "--ordered", "--style", "disc"}, "--style", "unspecified, 1, i, I, a, A"},
             {{"table", input, "--padding", "13"}, "--padding", "0 to 12"},
             {{"table", input, "--width", "4%"}, "--width", "5% through 100%"},
             {{"table", input, "--width", "1001"}, "--width", "50 through 1000 pixels"},
             {{"table", input, "--border", "-1"}, "--border", "0 through 100"},
             {{"table", input, "--cellspacing", "x"}, "--cellspacing", "0 through 100"},
             {{"table", input, "--separator", "pipe"}, "--separator", "comma"},
         }) {
        const Outcome run = velmora(refusal.args);
        EXPECT_EQ(run.status, 2) << refusal.option;
        EXPECT_NE(run.err.find(refusal.option), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(refusal.range), std::string::npos) << run.err;
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.csv"}));
    }
}

TEST_F(Cli, TblRendersASavedDesignBesideItButNeverWhereTheFileSays)
{
    // The stored name points into the test folder at another name: a table
    // file must not choose where files are written.
    const std::string elsewhere = dir.file("elsewhere.htm");
    const velmora::TableFile table = sample_table(elsewhere);
    const std::string input = dir.write("plan.tbl", velmora::TableFileText(table));
    const Outcome run = velmora({"tbl", input});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + ": designed for " + elsewhere + "\n" + input + " -> " + dir.file("plan.htm") +
                           ": HTML for table written.\n");
    EXPECT_EQ(read_file(dir.file("plan.htm")), expected_html(table));
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"plan.htm", "plan.tbl"}));
}

TEST_F(Cli, TblIntoAFolderAndToANamedOutput)
{
    velmora::TableFile plain;
    plain.design.FitCellsToGrid(1, 2);
    plain.design.cell(1, 1).Content = "A";
    const velmora::TableFile fancy = sample_table("");
    const std::string a = dir.write("a.tbl", velmora::TableFileText(plain));
    const std::string b = dir.write("b.tbl", velmora::TableFileText(fancy));
    fs::create_directory(dir.path() / "web");

    Outcome run = velmora({"tbl", a, b, "--out-dir", dir.file("web")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, a + " -> " + dir.file("web/a.htm") + ": HTML for table written.\n" + b + " -> " +
                           dir.file("web/b.htm") + ": HTML for table written.\n")
        << "no stored name, nothing to show";
    EXPECT_EQ(read_file(dir.file("web/a.htm")), expected_html(plain));
    EXPECT_EQ(read_file(dir.file("web/b.htm")), expected_html(fancy));

    run = velmora({"tbl", b, "-o", dir.file("web/named.htm")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(dir.file("web/named.htm")), expected_html(fancy));
}

TEST_F(Cli, TblReplacesAnExistingOutputOnlyWithForce)
{
    const velmora::TableFile table = sample_table("");
    const std::string input = dir.write("t.tbl", velmora::TableFileText(table));
    const std::string output = dir.write("t.htm", "old");
    Outcome run = velmora({"tbl", input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, input + " -> " + output + ": Output file exists; skipped (use --force to replace it).\n");
    EXPECT_EQ(read_file(output), "old");

    run = velmora({"tbl", input, "--force"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(output), expected_html(table));
}

TEST_F(Cli, TblReportsADamagedOrMissingTableFileInOneLineAndWritesNothing)
{
    const std::string text = velmora::TableFileText(sample_table(""));
    const std::size_t line2 = text.find("\r\n") + 2;
    const std::string no_rows = text.substr(0, line2) + " 0             3 " + text.substr(text.find("\r\n", line2));
    const std::string too_short = text.substr(0, text.size() / 2);

    struct Case {
        std::string name;
        std::string bytes;  // none: the file does not exist
        bool exists;
    };
    for (const Case& c : std::vector<Case>{
             {"no-rows.tbl", no_rows, true},
             {"too-short.tbl", too_short, true},
             {"missing.tbl", "", false},
         }) {
        TempDir folder;
        const std::string input = (folder.path() / c.name).string();
        if (c.exists) velmora::test::write_file(input, c.bytes);
        const auto loaded = velmora::LoadTableFile(input);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.name;
        const std::string reason = std::get<std::string>(loaded);
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;

        const Outcome run = velmora({"tbl", input});
        EXPECT_EQ(run.status, 1) << c.name;
        const std::string output = fs::path(input).replace_extension(".htm").string();
        EXPECT_EQ(run.out, input + " -> " + output + ": Error when attempting to load table: " + reason + "\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), c.exists ? 1 : 0)
            << c.name << ": no output and no temporary file";
    }
}

TEST_F(Cli, TblUsage)
{
    EXPECT_EQ(velmora({"tbl"}).status, 2);
    const Outcome two_outputs = velmora({"tbl", "a.tbl", "b.tbl", "-o", "x.htm"});
    EXPECT_EQ(two_outputs.status, 2);
    EXPECT_NE(two_outputs.err.find("--out-dir"), std::string::npos) << two_outputs.err;
    EXPECT_NE(velmora({"--help"}).out.find("tbl"), std::string::npos);
}

} // namespace
