// Standard input and output as the files of a run: pipes, terminals, files
// and closed descriptors.
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora::test {

namespace {

// With no input named, standard input that is not a terminal is read as
// "-" is: the page goes to standard output, or to -o.
TEST_F(Cli, ReadsStandardInputWhenNoInputIsNamed)
{
    const std::string items = dir.write("items.txt", "milk\nbread\n");
    Start from_file;
    from_file.standard_input = items;
    Outcome run = velmora({"list"}, from_file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\r\n<ul type=\"disc\">\r\n<li>milk\r\n<li>bread\r\n</ul>\r\n");

    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Start from_pipe;
    from_pipe.standard_input = pipe;
    const pid_t child = start({"code", "-o", dir.file("code.htm")}, from_pipe);
    const int writer = writer_of(pipe);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a < b\n", 6), 6);
    close(writer);
    run = finish(child);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(read_file(dir.file("code.htm")).find("a &lt; b"), std::string::npos);
}

// Standard input and output count as files of the run: one that is also a
// file the run reads or writes refuses the run before anything is written.
// A page for standard output still goes to the end of a file there.
TEST_F(Cli, StandardStreamsThatAreFilesOfTheRunRefuseIt)
{
    const std::string text = dir.write("in.txt", "text\n");
    const std::string page = dir.write("in.htm", "old page");
    struct Case {
        std::vector<std::string> args;
        std::string standard_input;  // "" for /dev/null
        std::string standard_output; // "" for the log
        std::string refusal;
    };
    for (const Case& c : std::vector<Case>{
             {{"text", "-", "-o", text, "--force"},
              text,
              "",
              "- -> " + text + ": The output file is one of the files read (standard input)"},
             {{"text", text, "-o", "-"},
              "",
              text,
              text + " -> -: The output file is one of the files read (" + text + ")"},
             {{"text", text, "-o", "/dev/stdout", "--force"},
              "",
              text,
              text + " -> /dev/stdout: The output file is one of the files read (" + text + ")"},
             {{"code", "-", "-o", "-"},
              text,
              text,
              "- -> -: The output file is one of the files read (standard input)"},
             {{"text", text, "--force"}, "", text, "Standard output is one of the files read (" + text + ")"},
             {{"text", text, "--force"}, "", page, text + " -> " + page + ": The output file is standard output"},
         }) {
        Start how;
        if (!c.standard_input.empty()) how.standard_input = c.standard_input;
        how.standard_output = c.standard_output;
        const auto before = snapshot(dir.path());
        const Outcome run = velmora(c.args, how);
        EXPECT_EQ(run.status, 2) << c.refusal;
        EXPECT_EQ(run.err, "velmora: " + c.refusal + "; nothing was written.\n");
        EXPECT_EQ(snapshot(dir.path()), before) << c.refusal;
    }

    // Standard error that is a file of the run gets nothing, not even the refusal.
    for (const auto& [args, error_file] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"text", text, "-o", dir.file("new.htm")}, text},
             {{"text", text, "-o", page, "--force"}, page},
             {{"text", text, "-o", "-"}, text},
         }) {
        Start how;
        how.standard_error = error_file;
        const auto before = snapshot(dir.path());
        EXPECT_EQ(velmora(args, how).status, 2) << error_file;
        EXPECT_EQ(snapshot(dir.path()), before) << error_file;
    }

    Start appending;
    appending.standard_output = dir.write("log.txt", "before\n");
    const Outcome run = velmora({"text", text, "-o", "-"}, appending);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string log = read_file(dir.file("log.txt"));
    EXPECT_TRUE(log.starts_with("before\n\r\n<html>")) << log;
    EXPECT_NE(log.find("text\r\n"), std::string::npos);
}

// A closed standard descriptor is opened on /dev/null before anything else
// is, so that no file of the run (a lock file, a page) takes its number;
// reading "-" from a closed standard input fails.
TEST_F(Cli, ClosedStandardDescriptorsAreNoFilesOfTheRun)
{
    const std::string input = dir.write("a.txt", "A\n");
    Start closed_input;
    closed_input.closed = {STDIN_FILENO};
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"text", "-", "-o", dir.file("in.htm")}, {"text", "-o", dir.file("in.htm")}, // none named: standard input
         }) {
        const Outcome run = velmora(args, closed_input);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.ends_with(" (Bad file descriptor)\n")) << run.err;
    }

    Start all_closed;
    all_closed.closed = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    EXPECT_EQ(velmora({"text", input}, all_closed).status, 0);
    EXPECT_TRUE(read_file(dir.file("a.htm")).ends_with("</html>\r\n\r\n"));
    EXPECT_EQ(velmora({"text", dir.file("missing.txt")}, all_closed).status, 1);
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.htm", "a.txt"}));
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// A pipe on standard input is read as it comes, and a pipe on standard
// output takes the page as it is made: its first lines arrive while the
// input is still open, and nothing is in the temporary folder then. A pipe
// is read by the automatic rule as Windows-1252 on the C locale, and as
// UTF-8 on a UTF-8 locale, which needs no look-ahead either.
TEST_F(Cli, APipeToAPipeStreamsThePage)
{
    for (const auto& [locale, cafe] :
         std::vector<std::pair<std::string, std::string>>{{"C", "Caf&Atilde;&copy;"}, {"C.UTF-8", "Caf&eacute;"}}) {
        Pipe input;
        Pipe output;
        Start how;
        how.input_descriptor = input.reading();
        how.output_descriptor = output.writing();
        how.locale = locale;
        const pid_t child = start({"text", "-", "-o", "-"}, how);
        input.close_reading();
        output.close_writing();

        std::atomic<bool> first_lines_read{false};
        std::thread writer([&] {
            std::string text = "Caf\xC3\xA9\n";
            for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + " of a long mail\n";
            write_all(input.writing(), text);
            first_lines_read.wait(false);
            input.close_writing();
        });
        // Only a page that waits for the end of its input keeps this waiting.
        pollfd readable{output.reading(), POLLIN, 0};
        char first[4096];
        const ssize_t got = poll(&readable, 1, 60000) == 1 ? read(output.reading(), first, sizeof first) : 0;
        const bool nothing_copied = fs::is_empty(scratch.path());
        first_lines_read = true;
        first_lines_read.notify_one();
        const std::string page =
            std::string(first, static_cast<std::size_t>(std::max<ssize_t>(got, 0))) + read_all(output.reading());
        writer.join();
        const Outcome run = finish(child);

        EXPECT_GT(got, 0) << locale << ": the page's first lines came before the input ended";
        EXPECT_TRUE(nothing_copied) << locale;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "- -> -: Conversion successful.\n");
        EXPECT_NE(page.find("<title>stdout</title>"), std::string::npos);
        EXPECT_NE(page.find(cafe), std::string::npos) << locale;
        EXPECT_NE(page.find("line 19999 of a long mail"), std::string::npos);
    }
}

// A regular file on standard input is read in place, through a name of its
// own: the standard input it shares with this test is not moved on. A list
// numbered from its first item reads its input twice, which a pipe cannot,
// so such a pipe is copied first.
TEST_F(Cli, StandardInputIsReadInPlaceUnlessItMustBeReadTwice)
{
    const std::string items = dir.write("items.txt", "12. Apples\n13. Pears\n");
    const std::string output = dir.file("list.htm");
    const std::string numbered = "\r\n<ol start=\"12\">\r\n<li>Apples\r\n<li>Pears\r\n</ol>\r\n";
    const std::string bulleted = "\r\n<ul type=\"disc\">\r\n<li>Apples\r\n<li>Pears\r\n</ul>\r\n";
    struct Case {
        std::string what;
        bool pipe;
        std::vector<std::string> options;
        std::string page;
    };
    for (const Case& c : std::vector<Case>{
             {"a file", false, {"--ordered"}, numbered},
             {"a pipe read twice", true, {"--ordered"}, numbered},
             {"a pipe", true, {}, bulleted},
         }) {
        std::vector<std::string> args = {"list", "-", "--split", "numerals", "-o", output};
        args.insert(args.end(), c.options.begin(), c.options.end());
        Pipe pipe;
        const int file = open(items.c_str(), O_RDONLY | O_CLOEXEC);
        Start how;
        how.input_descriptor = file;
        if (c.pipe) {
            ASSERT_TRUE(write_all(pipe.writing(), read_file(items)));
            pipe.close_writing();
            how.input_descriptor = pipe.reading();
        }
        const Outcome run = velmora(args, how);
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.out;
        EXPECT_EQ(read_file(output), c.page) << c.what;
        if (!c.pipe) {
            EXPECT_EQ(lseek(file, 0, SEEK_CUR), 0) << "read in place";
        }
        close(file);
        fs::remove(output);
        EXPECT_TRUE(fs::is_empty(scratch.path())) << c.what;
    }
}

TEST_F(Cli, ReadsStandardInputAndWritesStandardOutput)
{
    const std::string mail = dir.write("mail.txt", "Subject: Hi\n\nSee you--soon.\n");
    Start from_mail;
    from_mail.standard_input = mail;

    // A page on standard output: the outcome line goes to standard error.
    Outcome run = velmora({"text", "-", "-o", "-"}, from_mail);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "- -> -: Conversion successful.\n");
    EXPECT_NE(run.out.find("<title>stdout</title>"), std::string::npos);
    EXPECT_NE(run.out.find("See you &#151; soon.\r\n"), std::string::npos);
    EXPECT_EQ(velmora({"text", "-"}, from_mail).out, run.out) << "standard input's page goes to standard output";

    run = velmora({"code", "-", "-o", dir.file("mail.htm")}, from_mail);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "- -> " + dir.file("mail.htm") + ": Conversion successful.\n");
    EXPECT_NE(read_file(dir.file("mail.htm")).find("<title>stdin converted to mail.htm</title>"), std::string::npos);

    run = velmora({"tbl", dir.write("t.tbl", velmora::table_file_text(sample_table("x.htm"))), "-o", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected_html(sample_table("")));
    EXPECT_NE(run.err.find(": designed for x.htm\n"), std::string::npos) << "kept out of the page";

    // Standard input among other files with -j: its page on standard
    // output, every line on standard error in the order of the files.
    run = velmora({"code", "-", mail, "-j", "2"}, from_mail);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "- -> -: Conversion successful.\nvelmora: " + mail + " -> " + dir.file("mail.htm") +
                           ": Output file exists; skipped (use --force to replace it).\n");
    EXPECT_NE(run.out.find("See you--soon.\r\n"), std::string::npos) << run.out;

    // A page that fails shows nothing of itself.
    velmora::test::write_file(mail, "<html>\n");
    run = velmora({"text", "-", "-o", "-"}, from_mail);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");

    run = velmora({"text", "-", "--out-dir", dir.path().string()}, from_mail);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("use -o"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(scratch.path()));
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"mail.htm", "mail.txt", "t.tbl"}));
}

// A page made from a slow pipe goes out whenever its input has nothing more
// for the moment, as `tail -f mail.txt | velmora text - -o -` shows it.
TEST_F(Cli, APageFromASlowPipeGrowsAsItsInputDoes)
{
    Pipe input;
    Pipe output;
    Start how;
    how.input_descriptor = input.reading();
    how.output_descriptor = output.writing();
    const pid_t child = start({"text", "-", "-o", "-"}, how);
    input.close_reading();
    output.close_writing();

    std::string page;
    // Reads the page until it holds text; false when it does not come.
    const auto page_shows = [&](const std::string& text) {
        for (pollfd readable{output.reading(), POLLIN, 0}; page.find(text) == std::string::npos;) {
            char bytes[4096];
            const ssize_t got =
                poll(&readable, 1, 60000) == 1 ? read(output.reading(), bytes, sizeof bytes) : ssize_t{0};
            if (got <= 0) return false;
            page.append(bytes, static_cast<std::size_t>(got));
        }
        return true;
    };
    ASSERT_TRUE(write_all(input.writing(), "Subject: growing\n\nThe first note.\n\n"));
    EXPECT_TRUE(page_shows("The first note.")) << page;
    ASSERT_TRUE(write_all(input.writing(), "The second note.\n\n"));
    EXPECT_TRUE(page_shows("The second note.")) << page;
    input.close_writing();
    page += read_all(output.reading());
    const Outcome run = finish(child);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(page.ends_with("</html>\r\n\r\n")) << page;
}

} // namespace

} // namespace velmora::test
