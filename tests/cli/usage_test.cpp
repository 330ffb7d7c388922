// The words velmora takes: its usage, help and option values, and what it
// prints on each stream.
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

namespace {

// Starts velmora with argument lists, right and wrong, and checks the status, each output stream
// and the files left behind. Three statuses run through the tests: 0 for success, 1 when an input
// fails, 2 when the arguments are refused. Most tests walk a table of cases, so a new option value
// usually needs only a new row. The test folder is made anew for each test, but the rows of one
// table share it, so a page left by one row is there for the next.
TEST_F(Cli, RefusesABadColourBeforeWritingAnything)
{
    const std::string input = dir.write("a.txt", "A\n");
    // Each value breaks one part of the form: a name, five digits, seven digits, a G that is no
    // hexadecimal digit, and six digits without the #.
    for (const std::string colour : {"red", "#12345", "#1234567", "#12345G", "123456"}) {
        const Outcome run = velmora({"text", input, "--background-color", colour});
        EXPECT_EQ(run.status, 2) << colour;
        EXPECT_NE(run.err.find("--background-color"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("#RRGGBB"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir.file("a.htm")));
    }
}

// -q leaves out the lines of pages written, before or after the command
// word; failures are still printed.
TEST_F(Cli, QuietPrintsOnlyFailures)
{
    const std::string a = dir.write("a.txt", "A\n");
    const std::string missing = dir.file("missing.txt");
    Outcome run = velmora({"-q", "text", a, missing});
    // One failed input makes the status 1 although the page of the other was written, as the last
    // check shows.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora: " + missing + " -> " + dir.file("missing.htm") +
                           ": Could not open input file. (No such file or directory)\n");
    EXPECT_TRUE(fs::exists(dir.file("a.htm")));

    run = velmora({"template", dir.file("t.htm"), "--quiet"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The joined text is empty only if both streams are, so one check covers them.
    EXPECT_EQ(run.out + run.err, "");
    run = velmora({"list", "--items", "3", "-o", dir.file("l.htm"), "-q"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    // Nothing was saved as none.tbl: the option given after the command word must not silence this
    // failure either.
    run = velmora({"tbl", "--quiet", dir.file("none.tbl")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("none.tbl"), std::string::npos) << run.err;
}

TEST_F(Cli, Usage)
{
    // Both messages below end with this list, so a new command changes the test in one place.
    const std::string commands = "the commands are text, template, code, list, table or tbl.\n";
    Outcome run = velmora({});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora: A command is needed; " + commands);
    run = velmora({"nonsense"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora: Unknown command nonsense; " + commands);
    Start at_a_terminal;
    // With a terminal as standard input and no file named, these commands must ask for INPUT and
    // end. template is not in the loop, since its operand is an output.
    at_a_terminal.terminal_input = true;
    for (const char* command : {"text", "code", "list", "table", "tbl"}) {
        run = velmora({command}, at_a_terminal);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("INPUT"), std::string::npos) << command << ": " << run.err;
    }

    // An empty name is refused wherever a name is taken: as output, folder, input, the page of
    // template, and the file of an option such as --header.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"text", "a.txt", "-o", ""},
             {"text", "a.txt", "--out-dir", ""},
             {"text", ""},
             {"template", ""},
             {"text", "a.txt", "--header", ""},
         }) {
        run = velmora(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("an empty name names no file"), std::string::npos) << run.err;
    }

    const Outcome two_outputs = velmora({"text", "a.txt", "b.txt", "-o", "x.htm"});
    EXPECT_EQ(two_outputs.status, 2);
    EXPECT_NE(two_outputs.err.find("--out-dir"), std::string::npos) << two_outputs.err;

    // Help that was asked for is a success and goes to standard output, unlike the usage errors
    // above.
    const Outcome help = velmora({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("text"), std::string::npos);
    EXPECT_NE(help.out.find("template"), std::string::npos);

    for (const char* flag : {"--version", "-V"}) {
        const Outcome version = velmora({flag});
        EXPECT_EQ(version.status, 0) << flag;
        // Only the start is compared, so a new version number does not break the test.
        EXPECT_TRUE(version.out.starts_with("velmora ")) << flag << ": " << version.out;
    }
}

TEST_F(Cli, RefusesNumbersOutOfRangeBeforeWritingAnything)
{
    const std::string input = dir.write("a.csv", "a\n");
    struct Refusal {
        std::vector<std::string> args;
        // The long spelling expected in the message, even where the arguments use the short one:
        // -j is reported as --jobs.
        std::string option;
        // A piece of the message that tells the user what is allowed: the limits, or the list of
        // words.
        std::string range;
    };
    // Many rows lie one step outside a limit, as 9 for a margin of 0 to 8 or 1000 for at most 999
    // items. For --width the form of the value picks the range named: 4% gets the percentages,
    // 1001 the pixels. A value such as -1 must be taken as the value of the option before it, not
    // as an option.
    for (const Refusal& refusal : std::vector<Refusal>{
             {{"code", input, "--margin", "9"}, "--margin", "0 to 8"},
             {{"code", input, "--tab-spaces", "0"}, "--tab-spaces", "1 to 8"},
             {{"list", "--items", "1000", "-o", dir.file("a.htm")}, "--items", "1 to 999"},
             {{"list", "--items", "0", "-o", dir.file("a.htm")}, "--items", "1 to 999"},
             {{"list", "--items", "3", "--start", "0", "-o", dir.file("a.htm")}, "--start", "1 to 999"},
             {{"list", input, "--ordered", "--style", "disc"}, "--style", "unspecified, 1, i, I, a, A"},
             {{"table", input, "--padding", "13"}, "--padding", "0 to 12"},
             {{"table", input, "--width", "4%"}, "--width", "5% to 100%"},
             {{"table", input, "--width", "1001"}, "--width", "50 to 1000 pixels"},
             {{"table", input, "--border", "-1"}, "--border", "0 to 100"},
             {{"table", input, "--cellspacing", "x"}, "--cellspacing", "0 to 100"},
             {{"table", input, "--separator", "pipe"},
              "--separator",
              "\"pipe\" is not one of comma, semicolon, space or tab"},
             {{"list", input, "--split", "x"}, "--split", "\"x\" is not one of lines, blank, numerals or asterisks"},
             // Plain decimal digits only: no C prefixes, signs or blanks.
             {{"code", input, "--margin", "0x4"}, "--margin", "\"0x4\" is not a whole number from 0 to 8"},
             {{"code", input, "--margin", "010"}, "--margin", "0 to 8"},
             {{"code", input, "--margin", "+4"}, "--margin", "0 to 8"},
             {{"code", input, "--margin", " 4"}, "--margin", "0 to 8"},
             {{"table", input, "--border", "0x10"}, "--border", "0 to 100"},
             {{"table", input, "--width", "+50%"}, "--width", "5% to 100%"},
             {{"text", input, "-j", "-1"}, "--jobs", "\"-1\" is not a whole number from 0 to 64"},
             {{"tbl", input, "--jobs=-2"}, "--jobs", "0 to 64"},
             {{"code", input, "-j", "65"}, "--jobs", "0 to 64"},
         }) {
        const Outcome run = velmora(refusal.args);
        EXPECT_EQ(run.status, 2) << refusal.option;
        EXPECT_NE(run.err.find(refusal.option), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(refusal.range), std::string::npos) << run.err;
        // Checked after every row: the input is still alone in the folder, so the refusal came
        // before any output was made.
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.csv"}));
    }
}

TEST_F(Cli, NumbersAreReadAsPlainDecimal)
{
    const std::string source = dir.write("p.c", "x\n");
    const std::string data = dir.write("d.csv", "x\n");
    struct Case {
        std::vector<std::string> args;
        std::string fragment; // in the page
    };
    // Leading zeros do not make a number octal: 010 is 10, not 8, and 08 is accepted and gives the
    // eight blanks before x. 007 gives seven items, and 050% is written back as 50%.
    for (const Case& c : std::vector<Case>{
             {{"code", source, "--margin", "08", "--tab-spaces", "01"}, "<pre>        x\r\n"},
             {{"code", source, "--margin", "0"}, "<pre>x\r\n"},
             {{"table", data, "--padding", "00", "--border", "010", "--cellpadding", "0"},
              "<table border=\"10\" cellpadding=\"0\" cellspacing=\"4\">"},
             {{"table", data, "--width", "050%"}, "<table width=\"50%\""},
             {{"list", "--items", "007", "--start", "010", "--ordered", "-o", dir.file("l.htm")},
              "<ol start=\"10\">\r\n<li>\r\n<li>\r\n<li>\r\n<li>\r\n<li>\r\n<li>\r\n<li>\r\n</ol>"},
         }) {
        const Outcome run = velmora(c.args);
        // Ends the test at once on failure, since there would be no page to read below.
        ASSERT_EQ(run.status, 0) << run.err;
        // Pages take the name of their input, p.c giving p.htm and d.csv giving d.htm. The list
        // rows have no input, so their page is the one named with -o.
        const std::string page = c.args[0] == "code"    ? dir.file("p.htm")
                                 : c.args[0] == "table" ? dir.file("d.htm")
                                                        : dir.file("l.htm");
        EXPECT_NE(read_file(page).find(c.fragment), std::string::npos) << read_file(page);
        // Two rows can write the same page, as the two code rows do; removing it makes sure the
        // next row reads what its own run wrote.
        fs::remove(page);
    }
}

// The help reads as terminal tools' does: the program's name only, options
// in groups with short value names, lines of at most 80 columns when
// standard output is no terminal.
TEST_F(Cli, HelpIsGroupedAndWrapped)
{
    struct Case {
        std::vector<std::string> args;
        // Pieces of the help, in any order. The blanks in them count: they pin the indent, and a
        // blank or line end after a value name shows that nothing else follows it.
        std::vector<std::string> shown;
    };
    for (const Case& c : std::vector<Case>{
             {{"--help"}, {"Usage: velmora [OPTION]... COMMAND", "Commands:", "  -V, --version"}},
             {{"text", "--help"},
              {"Usage: velmora text [OPTION]... [INPUT]...\n", "Input:", "Output:", "Page:", "Run:",
               "  -o, --output FILE ", "      --out-dir DIR ", "  -j, --jobs N ", "(default: 1)"}},
             {{"table", "--help"},
              {"Table layout:", "      --separator comma|semicolon|space|tab\n", "      --padding N ", "(default: 2)",
               "      --width N|N%|none "}},
             {{"template", "-h"}, {"Usage: velmora template [OPTION]... [OUTPUT]\n", "  -o, --output FILE "}},
         }) {
        const Outcome run = velmora(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0];
        for (const std::string& text : c.shown) EXPECT_NE(run.out.find(text), std::string::npos) << text << run.out;
        std::istringstream lines(run.out);
        // The size is in bytes, which equals columns only while the help is plain ASCII.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80U) << line;
        EXPECT_EQ(run.out.find(VELMORA_CLI), std::string::npos) << "the path of the program";
        EXPECT_EQ(run.out.find("TEXT:"), std::string::npos) << run.out;
    }
}

// Every message on standard error begins with the program's name: wrong
// usage too.
TEST_F(Cli, MessagesOnStandardErrorBeginWithTheProgramsName)
{
    // Four ways to be wrong: an unknown option, a value out of range, an unknown command and no
    // command at all. The file a.csv does not exist, but the bad padding is what decides the
    // status.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"text", "--bogus"}, {"table", "a.csv", "--padding", "13"}, {"nonsense"}, {}}) {
        const Outcome run = velmora(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("velmora: ")) << run.err;
    }
}

} // namespace

} // namespace velmora::test
