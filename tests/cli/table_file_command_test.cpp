// The tbl command: the page of a saved Table Creator design.
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace velmora::test {

namespace {

// Runs the tbl command as a user would and compares its exit status, its messages and the files it
// leaves. Inputs are built in memory, turned into text with table_file_text and written to the
// test folder, so the same TableFile also gives the page to expect through expected_html. Status 0
// means every page was written, 1 that a table file failed or was skipped, and 2 that the
// arguments were refused.
TEST_F(Cli, TblRendersASavedDesignBesideItButNeverWhereTheFileSays)
{
    // The stored name points into the test folder at another name: a table
    // file must not choose where files are written.
    const std::string elsewhere = dir.file("elsewhere.htm");
    const velmora::TableFile table = sample_table(elsewhere);
    const std::string input = dir.write("plan.tbl", velmora::table_file_text(table));
    const Outcome run = velmora({"tbl", input});
    EXPECT_EQ(run.status, 0) << run.err;
    // The stored name is shown but not followed: the page's name comes from the input's, so
    // plan.tbl gives plan.htm.
    EXPECT_EQ(run.out, input + ": designed for " + elsewhere + "\n" + input + " -> " + dir.file("plan.htm") +
                           ": HTML for table written.\n");
    EXPECT_EQ(read_file(dir.file("plan.htm")), expected_html(table));
    // The whole listing is compared, so a page written to elsewhere.htm would fail here even if
    // plan.htm were right.
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"plan.htm", "plan.tbl"}));
}

TEST_F(Cli, TblIntoAFolderAndToANamedOutput)
{
    velmora::TableFile plain;
    plain.design.FitCellsToGrid(1, 2);
    plain.design.cell(1, 1).Content = "A";
    const velmora::TableFile fancy = sample_table("");
    const std::string a = dir.write("a.tbl", velmora::table_file_text(plain));
    const std::string b = dir.write("b.tbl", velmora::table_file_text(fancy));
    fs::create_directory(dir.path() / "web");

    Outcome run = velmora({"tbl", a, b, "--out-dir", dir.file("web")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, a + " -> " + dir.file("web/a.htm") + ": HTML for table written.\n" + b + " -> " +
                           dir.file("web/b.htm") + ": HTML for table written.\n")
        << "no stored name, nothing to show";
    EXPECT_EQ(read_file(dir.file("web/a.htm")), expected_html(plain));
    EXPECT_EQ(read_file(dir.file("web/b.htm")), expected_html(fancy));

    // web/b.htm is there from the run before, but -o names another file, so no --force is needed.
    run = velmora({"tbl", b, "-o", dir.file("web/named.htm")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(dir.file("web/named.htm")), expected_html(fancy));
}

TEST_F(Cli, TblReplacesAnExistingOutputOnlyWithForce)
{
    const velmora::TableFile table = sample_table("");
    const std::string input = dir.write("t.tbl", velmora::table_file_text(table));
    // Takes the name the page of t.tbl would get, so the first run must leave these bytes alone.
    const std::string output = dir.write("t.htm", "old");
    Outcome run = velmora({"tbl", input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + output + ": Output file exists; skipped (use --force to replace it).\n");
    EXPECT_EQ(read_file(output), "old");

    run = velmora({"tbl", input, "--force"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(output), expected_html(table));
}

TEST_F(Cli, TblReportsADamagedOrMissingTableFileInOneLineAndWritesNothing)
{
    const std::string text = velmora::table_file_text(sample_table(""));
    // The second line starts just past the first line ending, whose two characters the 2 skips.
    const std::size_t line2 = text.find("\r\n") + 2;
    // Only the second line is exchanged, for the numbers 0 and 3; its line ending and everything
    // after it stay as saved.
    const std::string no_rows = text.substr(0, line2) + " 0             3 " + text.substr(text.find("\r\n", line2));
    const std::string too_short = text.substr(0, text.size() / 2);

    struct Case {
        std::string name;
        std::string bytes; // none: the file does not exist
        bool exists;
    };
    for (const Case& c : std::vector<Case>{
             {"no-rows.tbl", no_rows, true},
             {"too-short.tbl", too_short, true},
             {"missing.tbl", "", false},
         }) {
        // Each case has a folder of its own, so the count at the end sees only that case's files.
        TempDir folder;
        const std::string input = (folder.path() / c.name).string();
        if (c.exists) velmora::test::write_file(input, c.bytes);
        // The same file is loaded in this process to learn the reason, which the program's message
        // must then repeat word for word. The wording itself is thus free to change.
        const auto loaded = velmora::LoadTableFile(input);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.name;
        const std::string reason = std::get<std::string>(loaded);
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;

        const Outcome run = velmora({"tbl", input});
        EXPECT_EQ(run.status, 1) << c.name;
        const std::string output = fs::path(input).replace_extension(".htm").string();
        EXPECT_EQ(run.err,
                  "velmora: " + input + " -> " + output + ": Error when attempting to load table: " + reason + "\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), c.exists ? 1 : 0)
            << c.name << ": no output and no temporary file";
    }
}

TEST_F(Cli, TblUsage)
{
    // Neither input exists, yet the status is 2 and not 1: one -o cannot name two pages, and the
    // arguments alone decide that.
    const Outcome two_outputs = velmora({"tbl", "a.tbl", "b.tbl", "-o", "x.htm"});
    EXPECT_EQ(two_outputs.status, 2);
    EXPECT_NE(two_outputs.err.find("--out-dir"), std::string::npos) << two_outputs.err;
    EXPECT_NE(velmora({"--help"}).out.find("tbl"), std::string::npos);
}

} // namespace

} // namespace velmora::test
