// Files that cannot be read or written, and the failures a run reports
// while the old page stays.
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace velmora::test {

namespace {

// A start under strace failing the system call that injection names (the
// value of its -e inject=), on the file path only when one is given.
Start under_strace(const std::string& injection, const std::string& path = "")
{
    Start how;
    // LeakSanitizer, in the sanitizer build, cannot run under ptrace.
    const char* options = std::getenv("ASAN_OPTIONS");
    how.under = {"env",      "ASAN_OPTIONS=" + std::string(options != nullptr ? options : "") + ":detect_leaks=0",
                 "strace",   "-f",
                 "-qq",      "-o",
                 "/dev/null"};
    if (!path.empty()) how.under.insert(how.under.end(), {"-P", path});
    how.under.insert(how.under.end(), {"-e", "inject=" + injection});
    return how;
}

// Each failure line says why, after its sentence, on standard error, for
// every converter; the lines of pages written stay on standard output.
TEST_F(Cli, FailuresGoToStandardErrorWithTheSystemsReason)
{
    const std::string folder = dir.file("folder.txt");
    fs::create_directory(folder);
    const std::string missing = dir.file("missing.txt");
    const std::string good = dir.write("good.txt", "a,1\n");
    struct Case {
        std::string command;
        std::string input;
        std::string reason;
    };
    for (const Case& c :
         {Case{"text", missing, "No such file or directory"}, Case{"code", folder, "Is a directory"},
          Case{"list", missing, "No such file or directory"}, Case{"table", folder, "Is a directory"}}) {
        const std::string pages = dir.file(c.command);
        fs::create_directory(pages);
        const Outcome run = velmora({c.command, good, c.input, "--out-dir", pages});
        EXPECT_EQ(run.status, 1) << c.command;
        EXPECT_EQ(run.out.find(c.input), std::string::npos) << c.command << ": " << run.out;
        EXPECT_NE(run.out.find(good), std::string::npos) << c.command << ": " << run.out;
        EXPECT_TRUE(run.err.ends_with(": Could not open input file. (" + c.reason + ")\n"))
            << c.command << ": " << run.err;
    }
}

TEST_F(Cli, FailedConversionLeavesNoPartialPageAndKeepsTheOldOne)
{
    const std::string html = dir.write("h.txt", "text\n<html>\n");
    Outcome run = velmora({"text", html});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: " + html + " -> " + dir.file("h.htm") +
                           ": Input file contains \"<HTML>\" so appears to be HTML, not text. No output file "
                           "created.\n");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"h.txt"}));

    const std::string output = dir.write("h.htm", "old page");
    run = velmora({"text", html, "--force"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(read_file(output), "old page");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"h.htm", "h.txt"}));
}

TEST_F(Cli, AHeaderOrFooterThatCannotBeReadStopsTheRunBeforeWriting)
{
    const std::string input = dir.write("a.txt", "A\n");
    const std::string output = dir.write("a.htm", "old page");
    const std::string missing = dir.file("missing.htm");
    fs::create_directory(dir.path() / "folder");
    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    for (const Case& c : std::vector<Case>{
             {{"text", input, "--force", "--header", missing},
              "Could not read the header file " + missing + ": No such file or directory"},
             {{"text", input, "--force", "--footer", missing},
              "Could not read the footer file " + missing + ": No such file or directory"},
             {{"template", output, "--force", "--footer", dir.file("folder")},
              "Could not read the footer file " + dir.file("folder") + ": Is a directory"},
             {{"text", dir.file("b.txt"), input, "--force", "-j", "2", "--header", missing},
              "Could not read the header file " + missing + ": No such file or directory"},
         }) {
        const Outcome run = velmora(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmora: " + c.refusal + "; nothing was written.\n");
        EXPECT_EQ(read_file(output), "old page");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.htm", "a.txt", "folder"}));
    }
}

// A read error is no end of the input: every converter fails on it with the
// system's reason and keeps the old page. /proc/self/mem opens, and its first
// read fails with EIO.
TEST_F(Cli, AFileThatCannotBeReadIsAFailureAndTheOldPageStays)
{
    const std::string unreadable = "/proc/self/mem";
    const std::string input = dir.write("in.txt", "Hello\n");
    const std::string output = dir.file("out.htm");
    const std::string reason = " (Input/output error)\n";
    for (const auto& [args, sentence] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"text", unreadable, "-o", output}, "Could not read input file."},
             {{"text", unreadable, "--page-encoding", "utf-8", "-o", output}, "Could not read input file."},
             {{"code", unreadable, "-o", output}, "Could not read input file."},
             {{"list", unreadable, "-o", output}, "Could not read input file."},
             {{"table", unreadable, "-o", output}, "Could not read input file."},
             {{"table", "--csv", unreadable, "-o", output}, "Could not read input file."},
             {{"text", input, "--header", unreadable, "-o", output}, "Could not read header file."},
             {{"template", output, "--footer", unreadable}, "Could not read footer file."},
         }) {
        fs::remove(output);
        Outcome run = velmora(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_TRUE(run.err.ends_with(output + ": " + sentence + reason)) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"in.txt"}));

        velmora::test::write_file(output, "old page");
        std::vector<std::string> forced = args;
        forced.push_back("--force");
        run = velmora(forced);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_EQ(read_file(output), "old page");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"in.txt", "out.htm"}));
    }
}

// Outcome lines that cannot be written fail the run, as coreutils do; the
// page, which is whole, stays.
TEST_F(Cli, OutcomeLinesThatCannotBeWrittenFailTheRun)
{
    const std::string input = dir.write("a.txt", "A\n");
    Start full;
    full.standard_output = "/dev/full";
    Outcome run = velmora({"text", input}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: Could not write to standard output.\n");
    EXPECT_TRUE(read_file(dir.file("a.htm")).ends_with("</html>\r\n\r\n"));

    run = velmora({"--help"}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: Could not write to standard output.\n");
}

// Failures around the move of a page into place, each made by strace
// failing one system call: a failed move keeps the old page; a folder that
// does not sync after the move fails the run, though the page stays; a
// temporary folder that cannot be removed after it is named on standard
// error while the run succeeds; a page on a read-only file system is said
// to be there.
TEST_F(Cli, FailuresAroundTheMoveIntoPlace)
{
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
    const std::string input = dir.write("a.txt", "A\n");
    const std::string output = dir.file("a.htm");
    const std::string line = "velmora: " + input + " -> " + output + ": ";
    struct Case {
        std::string injection;
        bool force; // over an old page
        int status;
        std::string err; // how standard error begins
        bool new_page;
    };
    for (const Case& c : std::vector<Case>{
             {"renameat2:error=EIO", false, 1, line + "Could not write output file. (Input/output error)\n", false},
             {"rename:error=ENOSPC", true, 1, line + "Could not write output file. (No space left on device)\n", false},
             {"fsync:error=EIO:when=2", true, 1, line + "Could not write output file. (Input/output error)\n", true},
             {"rmdir:error=EBUSY", false, 0,
              line + "The page was written, but its temporary folder " + dir.path().string() + "/.velmora-", true},
             {"access:error=EROFS", true, 1, line + "Could not open output file. (Read-only file system)\n", false},
         }) {
        fs::remove(output);
        if (c.force) velmora::test::write_file(output, "old page");
        std::vector<std::string> args = {"text", input};
        if (c.force) args.push_back("--force");
        const Outcome run = velmora(args, under_strace(c.injection));
        EXPECT_EQ(run.status, c.status) << c.injection;
        EXPECT_TRUE(run.err.starts_with(c.err)) << c.injection << ": " << run.err;
        if (c.new_page)
            EXPECT_TRUE(read_file(output).ends_with("</html>\r\n\r\n")) << c.injection;
        else if (c.force)
            EXPECT_EQ(read_file(output), "old page") << c.injection;
        else
            EXPECT_FALSE(fs::exists(output)) << c.injection;
        // Only the folder that could not be removed stays, empty.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with(".velmora-")) {
                EXPECT_EQ(c.injection, "rmdir:error=EBUSY");
                EXPECT_TRUE(fs::is_empty(entry.path()));
                EXPECT_NE(run.err.find(entry.path().string() + " could not be removed; you may delete it. "
                                                               "(Device or resource busy)\n"),
                          std::string::npos)
                    << run.err;
                fs::remove(entry.path());
            }
    }
}

// An input the conversion cannot go back to the start of is not read from
// its middle: the run fails as a read error and no page is made. strace
// fails the first seek, back to the start after the encoding was chosen.
TEST_F(Cli, AnInputThatCannotBeReReadIsAReadFailure)
{
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
    const std::string input = dir.write("a.csv", "a,b\nc\n");
    const std::string output = dir.file("a.htm");
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"table", "--csv", input},
             {"text", input},
         }) {
        const Outcome run = velmora(command, under_strace("lseek:error=EIO:when=1", input));
        EXPECT_EQ(run.status, 1) << command[0];
        EXPECT_EQ(run.err,
                  "velmora: " + input + " -> " + output + ": Could not read input file. (Input/output error)\n")
            << command[0];
        EXPECT_FALSE(fs::exists(output)) << command[0];
    }
}

// A full disk, simulated by a file size limit: every write past it fails.
TEST_F(Cli, APageThatCannotBeWrittenWhollyIsAFailureAndTheOldPageStays)
{
    std::string text;
    for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + " of a text long enough\n";
    const std::string input = dir.write("big.txt", text);
    const std::string design = dir.write("big.tbl", velmora::table_file_text(big_table()));
    const std::string output = dir.file("out.htm");
    Start small_disk;
    small_disk.file_size_limit = 4096;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"text", input},
             {"code", input},
             {"list", input},
             {"table", input},
             {"tbl", design},
             {"template", output, "--header", input},
             {"list", "--items", "999", "-o", output},
         }) {
        velmora::test::write_file(output, "old page");
        std::vector<std::string> full = args;
        if (args[0] != "template" && args[1] != "--items") full.insert(full.end(), {"-o", output});
        full.push_back("--force");
        const Outcome run = velmora(full, small_disk);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_TRUE(run.err.ends_with(output + ": Could not write output file. (File too large)\n")) << run.err;
        EXPECT_EQ(read_file(output), "old page");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"big.tbl", "big.txt", "out.htm"}));
    }

    // A page for standard output passes the limit there.
    const Outcome run = velmora({"text", input, "-o", "-"}, small_disk);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: " + input + " -> -: Could not write output file. (File too large)\n");
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

} // namespace

} // namespace velmora::test
