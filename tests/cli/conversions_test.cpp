// What each command makes of its files: the pages, and the lines that say
// which were written.
#include "cli_fixture.h"

#include "velm62.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

namespace {

// With neither -o nor --out-dir, the page lands next to its input, the extension replaced by .htm.
// The folder is compared as a whole list at the end, so a temporary file left behind would fail
// the test too.
TEST_F(Cli, ConvertsATextFileBesideIt)
{
    const std::string input = dir.write("mail.txt", "Subject: Hi\n\nSee you--soon.\n");
    const Outcome run = velmora({"text", input});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + " -> " + dir.file("mail.htm") + ": Conversion successful.\n");
    const std::string page = read_file(dir.file("mail.htm"));
    // The title is the page's own file name; the Subject line of the input does not supply it.
    EXPECT_NE(page.find("<title>mail.htm</title>"), std::string::npos);
    // The double hyphen becomes a spaced dash. It is written as a numeric reference because this
    // page is not UTF-8; a UTF-8 page would hold the character itself. The line feed of the input
    // becomes a carriage return and line feed.
    EXPECT_NE(page.find("See you &#151; soon.\r\n"), std::string::npos);
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"mail.htm", "mail.txt"}));
}

// One bad input makes the status 1 but does not stop the others: the success line goes to standard
// output, the failure line to standard error, and just the good file gets a page.
TEST_F(Cli, ManyInputsIntoAFolderWithOneFailure)
{
    const std::string a = dir.write("a.txt", "A\n");
    const std::string missing = dir.file("missing.txt");
    fs::create_directory(dir.path() / "web");
    const Outcome run = velmora({"text", a, missing, "--out-dir", dir.file("web"), "--text-color", "#00ff00"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, a + " -> " + dir.file("web/a.htm") + ": Conversion successful.\n");
    EXPECT_EQ(run.err, "velmora: " + missing + " -> " + dir.file("web/missing.htm") +
                           ": Could not open input file. (No such file or directory)\n");
    // The colour was given in lower case and is expected in upper case, so the command rewrites
    // the value instead of copying it.
    EXPECT_NE(read_file(dir.file("web/a.htm")).find("text=\"#00FF00\""), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.file("web/missing.htm")));
}

TEST_F(Cli, WritesATemplateWithAUnicodeTitle)
{
    const std::string output = dir.file("t.htm");
    // The title arrives as UTF-8 bytes for e acute, the euro sign and capital omega. In the
    // Windows-1252 page expected below, the first two become the single bytes E9 and 80. Omega has
    // no byte there, so U+03A9 is written as the decimal reference 937.
    const Outcome run = velmora({"template", output, "--title", "Caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, output + ": HTML template file successfully created.\n");
    const std::string page = read_file(output);
    EXPECT_NE(page.find("<title>Caf\xE9 \x80 &#937;</title>"), std::string::npos);
    EXPECT_NE(page.find("Page content goes here."), std::string::npos);
    // Masking with others_read compares that one bit alone, so the other permission bits may
    // differ without failing the test.
    EXPECT_EQ(fs::status(output).permissions() & fs::perms::others_read, fs::perms::others_read)
        << "a page is readable like any other file";
}

TEST_F(Cli, CodeWithMarginAndTabs)
{
    const std::string input = dir.write("prog.c", "if (a < b)\tx = 1;\n");
    // The margin puts two spaces before the line and the tab becomes three. The margin and the ten
    // characters before the tab fill 12 columns, so a fixed three spaces and a stop at every third
    // column would look the same here; this input does not tell them apart.
    const Outcome run = velmora({"code", input, "--margin", "2", "--tab-spaces", "3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + " -> " + dir.file("prog.htm") + ": Conversion successful.\n");
    // The searched text includes both pre tags, so it pins the whole body: nothing may stand
    // before the margin or after the last line end.
    EXPECT_NE(read_file(dir.file("prog.htm")).find("<pre>  if (a &lt; b)   x = 1;\r\n</pre>"), std::string::npos);
}

TEST_F(Cli, ListsFromFilesAndBlankLists)
{
    const std::string items = dir.write("fruit.txt", "12. Apples\n    fresh\n13. Pears\n");
    // Splitting by numerals starts an item at each numbered line and joins the indented line to
    // the item above with one space. The numerals leave the text; the first, 12, survives as the
    // start attribute, while 13 needs no mark because it follows on. The unspecified style adds no
    // type attribute.
    Outcome run = velmora({"list", items, "--ordered", "--split", "numerals", "--style", "unspecified"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, items + " -> " + dir.file("fruit.htm") + ": HTML written for an ordered list with 2 items.\n");
    EXPECT_EQ(read_file(dir.file("fruit.htm")), "\r\n<ol start=\"12\">\r\n<li>Apples fresh\r\n<li>Pears\r\n</ol>\r\n");

    const std::string blank = dir.file("blank.htm");
    // Without an input there is no name to derive the page from, so -o gives it. Here --numbered
    // puts numbers into the placeholder texts; it does not make the list ordered, as the ul tag
    // and the outcome line show.
    run = velmora({"list", "--items", "2", "--numbered", "--style", "square", "-o", blank});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, blank + ": HTML written for an unordered list with 2 items.\n");
    EXPECT_EQ(read_file(blank), "\r\n<ul type=\"square\">\r\n<li> Item 1\r\n<li> Item 2\r\n</ul>\r\n");
}

// As in the desktop program: a list without items is not written, an empty
// table is; --help says so.
TEST_F(Cli, AListWithoutItemsIsNotWrittenAnEmptyTableIs)
{
    // Two bare line ends make a file that is not zero bytes long yet holds no item.
    const std::string empty = dir.write("empty.txt", "\n\n");
    Outcome run = velmora({"list", empty});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: " + empty + " -> " + dir.file("empty.htm") + ": No list items found in input file.\n");
    EXPECT_FALSE(fs::exists(dir.file("empty.htm")));
    EXPECT_NE(velmora({"list", "--help"}).out.find("No list items found in input file."), std::string::npos);

    // This run has no --force and aims at the same empty.htm, so it can succeed just because the
    // failed list left no page there.
    run = velmora({"table", empty});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              empty + " -> " + dir.file("empty.htm") + ": HTML written for a table with 0 rows and 0 columns.\n");
    EXPECT_EQ(read_file(dir.file("empty.htm")),
              "\r\n<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\">\r\n</table>\r\n");
    // The help is wrapped to the width of a terminal.
    std::string table_help = velmora({"table", "--help"}).out;
    // A line break may fall inside the phrase searched for, so line breaks become spaces first.
    std::replace(table_help.begin(), table_help.end(), '\n', ' ');
    EXPECT_NE(table_help.find("0 rows and 0 columns"), std::string::npos);
}

TEST_F(Cli, TableReportsItsTrueSize)
{
    std::string row;
    // Each row ends with a comma after its 120th value. The expected size is 120 columns, so the
    // trailing separator must not open a 121st.
    for (int i = 0; i < 120; ++i) row += "v,";
    const std::string input = dir.write("wide.csv", row + "\n" + row + "\n");
    const Outcome run = velmora({"table", input, "--border", "none", "--width", "80%"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              input + " -> " + dir.file("wide.htm") + ": HTML written for a table with 2 rows and 120 columns.\n");
    // Border none drops the attribute altogether instead of writing a zero, while padding and
    // spacing keep their default of 4.
    EXPECT_NE(read_file(dir.file("wide.htm")).find("<table width=\"80%\" cellpadding=\"4\" cellspacing=\"4\">"),
              std::string::npos);
}

// A page written through the temporary file holds the same bytes as the page
// the library writes straight to the output's name.
TEST_F(Cli, PagesHoldTheLibrarysOwnBytes)
{
    const std::string text = dir.write("mail.txt", "Subject: Hi\n\nSee you--soon.\n");
    const std::string source = dir.write("h.c", "if (a < b)\tx = 1;\n");
    const std::string items = dir.write("todo.items", "milk\nbread\n");
    const std::string data = dir.write("prices.csv", "a,1\nb,2\n");
    fs::create_directory(dir.path() / "cli");
    fs::create_directory(dir.path() / "direct");
    // Both ways of making a page must use the same file name, because a page without a given title
    // takes that name as its title. That is why the results are kept apart by folder and not by
    // name.
    struct Case {
        std::vector<std::string> args; // written into the folder cli
        std::string page;
        std::function<int(const char* output)> direct;
    };
    // The direct calls spell out the values the command uses when no option is given. A changed
    // default in the command has to be changed here as well, or the bytes will differ.
    for (const Case& c : std::vector<Case>{
             {{"text", text},
              "mail.htm",
              [&](const char* output) { return txt2h("", text.c_str(), output, "", "", "", "", 0); }},
             {{"template", dir.file("cli/t.htm"), "--title", "T"},
              "t.htm",
              [&](const char* output) { return txt2h("T", "", output, "", "", "", "", 0); }},
             {{"code", source}, "h.htm", [&](const char* output) { return c2h(source.c_str(), output, 4, 4); }},
             {{"list", items, "--wrapper"},
              "todo.htm",
              [&](const char* output) { return datalist(items.c_str(), output, 0, 1, 2, 0, 1, 0, 1, 0); }},
             {{"table", data, "--wrapper"},
              "prices.htm",
              [&](const char* output) {
                  return reg_tbl(data.c_str(), output, ',', 2, 1, 0, 0, "", "", -1, 1, 1, 4, 4);
              }},
         }) {
        std::vector<std::string> args = c.args;
        // The template case already carries its output path among its arguments; the converters
        // derive theirs from the input and need just the folder.
        if (args[0] != "template") args.insert(args.end(), {"--out-dir", dir.file("cli")});
        const Outcome run = velmora(args);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string direct = dir.file("direct/" + c.page);
        // The library calls count as successful on any result that is not negative, so the check
        // is not for zero.
        EXPECT_GE(c.direct(direct.c_str()), 0);
        EXPECT_EQ(read_file(dir.file("cli/" + c.page)), read_file(direct)) << c.args[0];
    }
}

// A spreadsheet's CSV: quoted separators, quotes, line breaks and markup,
// with its first row as the headings.
TEST_F(Cli, TableReadsCsvWithAHeaderRow)
{
    // The second record spans two lines of the file but is one row. The comma in the quoted name
    // does not split it, each doubled quote stands for one, and the line break inside the last
    // field becomes a br tag. The heading row counts in the reported 2 rows.
    const std::string data = dir.write("export.csv", "Name,Note\r\n\"Smith, John\",\"say \"\"hi\"\"\r\n<b>\"\r\n");
    const Outcome run = velmora({"table", data, "--csv", "--header-row", "--padding", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              data + " -> " + dir.file("export.htm") + ": HTML written for a table with 2 rows and 2 columns.\n");
    EXPECT_NE(read_file(dir.file("export.htm"))
                  .find("<thead>\r\n<tr><th>Name</th>\r\n<th>Note</th>\r\n</tr>\r\n</thead>\r\n<tbody>\r\n"
                        "<tr><td>Smith, John</td>\r\n<td>say &quot;hi&quot;<br>\r\n&lt;b&gt;</td>\r\n</tr>\r\n"
                        "</tbody>"),
              std::string::npos)
        << read_file(dir.file("export.htm"));
    // Asking for a header row without --csv is refused as wrong usage, with status 2, where a
    // conversion that fails gives 1.
    const Outcome without_csv = velmora({"table", data, "--header-row"});
    EXPECT_EQ(without_csv.status, 2);
    EXPECT_NE(without_csv.err.find("--csv"), std::string::npos) << without_csv.err;
}

// A record of more fields than a table takes stops the run before anything
// is written, also from standard input, which is read once.
TEST_F(Cli, TableRefusesACsvRecordOfTooManyFields)
{
    const std::string data = dir.write("wide.csv", "a,b\n" + std::string(VELM62_MOST_CSV_FIELDS, ',') + "\n");
    const std::string refusal = ": The record on line 2 has more than 16384 fields, more columns than a table "
                                "takes. No output file created.\n";
    Outcome run = velmora({"table", data, "--csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.ends_with(data + " -> " + dir.file("wide.htm") + refusal)) << run.err;
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"wide.csv"}));

    Start piped;
    piped.standard_input = data;
    // Standard input has no name to derive a page from, so -o is given. Just the end of the
    // message is compared, which is the same as for a named file.
    run = velmora({"table", "--csv", "-", "-o", dir.file("piped.htm")}, piped);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.ends_with(refusal)) << run.err;
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"wide.csv"}));
}

// Several files at once give the pages and the lines that one at a time
// gives, in the order of the files. The first file is the biggest, so later
// ones finish before it; in the middle one file fails and one page exists.
TEST_F(Cli, ManyFilesAtOnceGiveWhatOneAtATimeGives)
{
    std::string long_text;
    for (int i = 0; i < 20000; ++i) long_text += "item " + std::to_string(i) + ", more--text\n";
    velmora::TableFile first_design = big_table();
    first_design.output_file = "first.htm";
    // Ten of the designs name the same page.htm as their output. The ten separate pages expected
    // below show that with --out-dir the names come from the input files instead.
    const std::string design = velmora::table_file_text(sample_table("page.htm"));
    struct Case {
        std::string command;
        std::string extension;
        std::string first;                  // the first input
        std::string other;                  // every other input
        std::optional<std::string> failing; // the sixth input, which fails; none: it is missing
    };
    for (const Case& c : std::vector<Case>{
             {"text", ".txt", long_text, "Subject: Hi\n\nSee you--soon.\n", "text\n<html>\n"},
             {"code", ".c", long_text, "if (a < b)\tx = 1;\n", std::nullopt},
             {"list", ".items", long_text, "milk\nbread\n", "\n\n"},
             {"table", ".csv", long_text, "a,1\nb,2\n", std::nullopt},
             {"tbl", ".tbl", velmora::table_file_text(first_design), design, design.substr(0, design.size() / 2)},
         }) {
        // A fresh folder for each command keeps the inputs of one case out of the next.
        TempDir folder;
        std::vector<std::string> inputs;
        for (int i = 0; i < 12; ++i) {
            inputs.push_back((folder.path() / ("in" + std::to_string(i) + c.extension)).string());
            // The path is already on the list of inputs, so skipping the write leaves a command
            // line that names a missing file. It also guards the next line, which reads the
            // optional value for the sixth input.
            if (i == 5 && !c.failing) continue;
            velmora::test::write_file(inputs.back(), i == 0 ? c.first : i == 5 ? *c.failing : c.other);
        }
        const fs::path web = folder.path() / "web";
        Outcome one_at_a_time{};
        std::map<std::string, std::string> pages_one_at_a_time;
        // The single job has to come first: its outcome and pages are the reference the other two
        // runs are compared with.
        for (const std::string jobs : {"1", "4", "0"}) {
            // Every run starts from the same folder. Pages left by the run before would be refused
            // as existing, since --force is not given.
            fs::remove_all(web);
            fs::create_directory(web);
            velmora::test::write_file(web / "in7.htm", "old");
            std::vector<std::string> args = {c.command};
            args.insert(args.end(), inputs.begin(), inputs.end());
            args.insert(args.end(), {"--out-dir", web.string(), "-j", jobs});
            const Outcome run = velmora(args);
            const auto pages = snapshot(web);
            if (jobs == "1") {
                one_at_a_time = run;
                pages_one_at_a_time = pages;
                EXPECT_EQ(run.status, 1) << c.command;
                // Of 12 inputs one fails and one finds its page already there, which leaves 10 new
                // pages; the old one makes 11 files.
                EXPECT_EQ(pages.size(), 11u) << c.command << ": ten pages and the old one";
                EXPECT_EQ(pages.at("in7.htm"), "old");
                continue;
            }
            EXPECT_EQ(run.status, one_at_a_time.status) << c.command << " -j " << jobs;
            EXPECT_EQ(run.out, one_at_a_time.out) << c.command << " -j " << jobs;
            EXPECT_EQ(run.err, one_at_a_time.err) << c.command << " -j " << jobs;
            EXPECT_EQ(pages, pages_one_at_a_time) << c.command << " -j " << jobs;
        }
    }
}

// template names its page by OUTPUT or by -o, not by both.
TEST_F(Cli, TemplateTakesItsOutputAsOtherCommandsDo)
{
    const std::string page = dir.file("t.htm");
    Outcome run = velmora({"template", "-o", page, "--title", "T"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, page + ": HTML template file successfully created.\n");
    EXPECT_NE(read_file(page).find("<title>T</title>"), std::string::npos);
    // The page exists by now, so --force rules out a refusal for that reason, and the status 2 can
    // come just from naming the output twice.
    run = velmora({"template", page, "-o", dir.file("u.htm"), "--force"});
    EXPECT_EQ(run.status, 2);
    run = velmora({"template", "--title", "T"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("OUTPUT"), std::string::npos) << run.err;
    // Neither refused command may have written anything, so u.htm must not appear.
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"t.htm"}));
}

} // namespace

} // namespace velmora::test
