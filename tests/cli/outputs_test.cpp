// Where pages go: what a run refuses to write over, what it replaces and
// keeps, and outputs that are not plain new files.
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace velmora::test {

namespace {

// Runs the velmora command line on real files in a test folder and checks the exit status, the
// messages and what is left on disk. Status 1 stands here for a file that failed or was skipped,
// status 2 for a run refused as a whole. Refusals are proved by comparing the folder before and
// after, with snapshot(), or with kinds_in() where a FIFO or socket lies in it. Most tests wait
// for the run with velmora(); those that must feed, drain or disturb it while it works use start()
// and finish() around the step.
TEST_F(Cli, ReplacesAnExistingOutputOnlyWithForce)
{
    const std::string input = dir.write("a.txt", "new\n");
    const std::string output = dir.write("a.htm", "old");
    Outcome run = velmora({"text", input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + output + ": Output file exists; skipped (use --force to replace it).\n");
    EXPECT_EQ(read_file(output), "old");

    run = velmora({"text", input, "--force"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(read_file(output).find("new\r\n"), std::string::npos);
}

TEST_F(Cli, NeverWritesOverItsOwnInput)
{
    // With no -o the page's name is the input's with .htm as extension, so an input already called
    // page.htm is its own output. --force permits replacing an output, but not this one.
    const std::string input = dir.write("page.htm", "precious\n");
    const Outcome run = velmora({"text", input, "--force"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora: " + input + " -> " + input + ": The output file is one of the files read (" + input +
                           "); nothing was written.\n");
    EXPECT_EQ(read_file(input), "precious\n");
}

// Whatever the spelling, an output that is a file the run reads stops the
// whole run before anything is written, also the pages of other inputs.
TEST_F(Cli, RefusesARunThatWouldWriteOverAnyFileItReads)
{
    const std::string text = dir.write("p.txt", "text\n");
    const std::string page = dir.write("p.htm", "precious page\n");
    const std::string other = dir.write("other.txt", "other\n");
    // The folder must exist for "sub/../p.txt" to resolve, since the system looks up each part of
    // a path in turn.
    fs::create_directory(dir.path() / "sub");
    // This link and the hard link below give p.txt names that share nothing with its own, so
    // comparing path strings would not find them out.
    fs::create_symlink(text, dir.path() / "link.htm");
    fs::create_hard_link(text, dir.path() / "hard.htm");
    const std::string relative_text = fs::relative(text).string();

    struct Case {
        std::vector<std::string> args;
        // Spelled as the command line gives it, because the refusal repeats that spelling and not
        // a resolved path.
        std::string read; // the file read that the output would be
    };
    // In the first case p.txt would make p.htm, which is also the third input. other.txt comes
    // before it and has no conflict, so a check made file by file would already have written
    // other.htm. The last case repeats this with three jobs.
    for (const Case& c : std::vector<Case>{
             {{"text", other, text, page, "--force"}, page},
             {{"text", relative_text, "-o", text, "--force"}, relative_text},
             {{"code", text, "-o", dir.file("sub/../p.txt"), "--force"}, text},
             {{"text", text, "-o", dir.file("link.htm"), "--force"}, text},
             {{"text", text, "-o", dir.file("hard.htm"), "--force"}, text},
             {{"text", other, "-o", page, "--header", page, "--force"}, page},
             {{"template", page, "--footer", dir.file("sub/../p.htm"), "--force"}, dir.file("sub/../p.htm")},
             {{"tbl", other, "-o", dir.file("./other.txt"), "--force"}, other},
             {{"text", other, text, page, "--force", "-j", "3"}, page},
         }) {
        const auto before = snapshot(dir.path());
        const Outcome run = velmora(c.args);
        EXPECT_EQ(run.status, 2) << c.args[1];
        EXPECT_EQ(run.out, "");
        // Only the end of the message is looked for, since the input and output named before it
        // differ from case to case.
        EXPECT_NE(run.err.find("The output file is one of the files read (" + c.read + "); nothing was written.\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(snapshot(dir.path()), before) << run.err;
    }
}

TEST_F(Cli, RefusesTwoInputsWithOneOutput)
{
    const std::string notes = dir.write("notes.txt", "text\n");
    const std::string markdown = dir.write("notes.md", "mark\n");
    fs::create_directories(dir.path() / "d1");
    fs::create_directories(dir.path() / "d2");
    fs::create_directories(dir.path() / "o");
    // The two x.txt files have pages of their own by default, d1/x.htm and d2/x.htm; they meet
    // only when --out-dir puts both in one folder.
    const std::string x1 = dir.write("d1/x.txt", "one\n");
    const std::string x2 = dir.write("d2/x.txt", "two\n");
    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    // notes.txt and notes.md meet because the extension is replaced, not added to. An input named
    // twice conflicts with itself, even with another file between. The last two cases show that
    // the refusal does not depend on --force, and the last that a harmless first input gets no
    // page either.
    for (const Case& c : std::vector<Case>{
             {{"text", notes, markdown, "--force"},
              notes + " and " + markdown + " would both be written to " + dir.file("notes.htm")},
             {{"code", x1, x2, "--out-dir", dir.file("o"), "--force"},
              x1 + " and " + x2 + " would both be written to " + dir.file("o/x.htm")},
             {{"table", x1, notes, x1}, x1 + " and " + x1 + " would both be written to " + dir.file("d1/x.htm")},
             {{"code", notes, x1, x2, "--out-dir", dir.file("o"), "-j", "0"},
              x1 + " and " + x2 + " would both be written to " + dir.file("o/x.htm")},
         }) {
        const auto before = snapshot(dir.path());
        const Outcome run = velmora(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmora: " + c.refusal + "; nothing was written.\n");
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST_F(Cli, OutputInAMissingFolder)
{
    const std::string input = dir.write("a.txt", "A\n");
    // This is a failure of one file, with status 1, unlike the conflicts between files that refuse
    // the run with status 2.
    const Outcome run = velmora({"text", input, "-o", dir.file("nowhere/a.htm")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: " + input + " -> " + dir.file("nowhere/a.htm") +
                           ": Could not open output file. (No such file or directory)\n");
}

// The kind of every file under a folder, none of them opened.
std::map<std::string, fs::file_type> kinds_in(const fs::path& folder)
{
    std::map<std::string, fs::file_type> kinds;
    // symlink_status() reports a link as a link and not as what it points to, so a link replaced
    // by a file shows up. Nothing is opened because reading a FIFO without a writer would block
    // the test.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        kinds[fs::relative(entry.path(), folder).string()] = entry.symlink_status().type();
    return kinds;
}

bool make_socket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, which leaves room for the terminating zero that
    // the cleared structure supplies.
    if (path.size() >= sizeof address.sun_path) return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // bind() is what creates the socket's file. If socket() failed, the descriptor is -1, bind()
    // fails as well and the result is false.
    const bool bound = bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing the socket does not remove its name, so the file stays in the folder for the test.
    close(listening);
    return bound;
}

// A character device or a FIFO named as the output, also through a symbolic
// link, takes the page in place as standard output does: it is neither
// replaced nor renamed over, with --force too. Any other output that is not
// a regular file is refused with its kind before anything is written. A
// block device is made only where the test may (root).
TEST_F(Cli, AnOutputThatIsNotARegularFileIsWrittenIntoOrRefused)
{
    const std::string input = dir.write("a.txt", "A\n");
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(make_socket(dir.file("socket")));
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink(dir.file("fifo"), dir.path() / "link-to-fifo");
    struct Case {
        std::string output;
        std::string kind;
    };
    std::vector<Case> refused = {{"socket", "a socket"}, {"folder", "a folder"}};
    // Where mknod() is not permitted the case is left out and the test goes on with the other two.
    if (mknod(dir.file("block").c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0)
        refused.push_back({"block", "a block device"});
    // Taken after the last file is made, so that it holds for the refused runs and for the FIFO
    // runs further down.
    const auto before = kinds_in(dir.path());
    for (const Case& c : refused) {
        for (const bool force : {false, true}) {
            std::vector<std::string> args = {"text", input, "-o", dir.file(c.output)};
            if (force) args.push_back("--force");
            const Outcome run = velmora(args);
            EXPECT_EQ(run.status, 1) << c.output;
            EXPECT_EQ(run.err, "velmora: " + input + " -> " + dir.file(c.output) +
                                   ": Could not open output file. It is " + c.kind + ", not a regular file.\n");
            EXPECT_EQ(kinds_in(dir.path()), before) << c.output;
        }
    }

    // /dev/null exists already, yet the run without --force must succeed too: the rule about
    // existing outputs is for files that would be replaced.
    for (const bool force : {false, true}) {
        std::vector<std::string> args = {"text", input, "-o", "/dev/null"};
        if (force) args.push_back("--force");
        const Outcome run = velmora(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, input + " -> /dev/null: Conversion successful.\n");
        EXPECT_EQ(run.err, "");
    }
    // A page renamed over /dev/null, which root could do, would leave a regular file there; the
    // device must still be a character device.
    struct stat null {};
    ASSERT_EQ(stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));

    for (const std::string output : {"fifo", "link-to-fifo"}) {
        // The run must be going before the FIFO is read: opening it to read waits for a writer,
        // and reading ends when the run closes it. Waiting for the run first could leave it
        // blocked with no reader.
        const pid_t child = start({"text", input, "-o", dir.file(output), "--force"});
        const std::string page = read_file(dir.file("fifo"));
        const Outcome run = finish(child);
        EXPECT_EQ(run.status, 0) << run.err;
        // The title comes from the name given as the output, so through the link it is
        // "link-to-fifo", although the bytes are read from "fifo".
        EXPECT_NE(page.find("<title>" + output + "</title>"), std::string::npos) << page;
        EXPECT_TRUE(page.ends_with("</html>\r\n\r\n")) << page;
        EXPECT_EQ(kinds_in(dir.path()), before) << output;
    }
}

// Without --force a page that appears while the run converts is kept,
// whoever made it; with --force what is really there at the end is checked
// again, so a read-only page or a FIFO that took the output's place is kept.
TEST_F(Cli, AnOutputThatAppearsDuringTheRunIsCheckedAgainBeforeTheMove)
{
    // The input is a FIFO so that the test decides when it ends, which keeps the run converting
    // for as long as needed.
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string other = dir.write("other.txt", "other run\n");
    const std::string output = dir.file("o.htm");
    Start elsewhere;
    // The second run starts while the first is still going, so its standard output gets a log of
    // its own. That log lies in logs, not dir, and so stays out of the file list checked below.
    elsewhere.standard_output = logs.write("other.log", "");
    const std::string skipped = "Output file exists; skipped (use --force to replace it).";
    struct Case {
        std::string what;
        bool force;
        std::function<void()> appear;
        std::string sentence;
    };
    // The first two cases have no --force and end in the same sentence whoever made the file. The
    // last two have it, and are refused for what the new file is, not because it exists.
    for (const Case& c : std::vector<Case>{
             {"a file the user writes", false, [&] { velmora::test::write_file(output, "PRECIOUS"); }, skipped},
             {"the page of another run", false,
              [&] {
                  // This run finishes inside the step, so its page is complete before the slow run
                  // gets to its own move.
                  velmora({"text", other, "-o", output}, elsewhere);
              },
              skipped},
             {"a read-only file", true,
              [&] {
                  velmora::test::write_file(output, "PRECIOUS");
                  fs::permissions(output, fs::perms::owner_read);
              },
              "Could not open output file. (Permission denied)"},
             {"a FIFO", true, [&] { mkfifo(output.c_str(), 0600); },
              "Could not open output file. It is a FIFO, not a regular file."},
         }) {
        std::vector<std::string> args = {"text", pipe, "-o", output};
        if (c.force) args.push_back("--force");
        const pid_t child = start(args);
        // Opening the FIFO to write waits until the run has opened it to read, so the run has to
        // be started first.
        const int writer = open(pipe.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(write(writer, "new\n", 4), 4);
        // The temporary file shows that the conversion is under way. An output made before that
        // could be caught by the first check, and the later one would go untested.
        ASSERT_TRUE(temporary_file_appears(dir.path(), "o.htm"));
        c.appear();
        const auto appeared = kinds_in(dir.path());
        // A FIFO is not read here, as that would block; its kind alone is compared.
        const std::string bytes = fs::is_regular_file(output) ? read_file(output) : "";
        // This gives the run the end of its input. Calling finish() with the writer still open
        // would wait for ever.
        close(writer);
        const Outcome run = finish(child);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, "velmora: " + pipe + " -> " + output + ": " + c.sentence + "\n");
        EXPECT_EQ(fs::symlink_status(output).type(), appeared.at("o.htm")) << c.what;
        if (fs::is_regular_file(output)) {
            EXPECT_EQ(read_file(output), bytes) << c.what;
        }
        // The next case needs the output to be absent again; the list below then also shows that
        // no temporary file was left.
        fs::remove(output);
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"other.txt", "slow.txt"})) << c.what;
    }
}

// A replaced page keeps its group and its owner where the run may set them
// (root may), and its set-group-ID bit; a set-user-ID bit is not kept.
TEST_F(Cli, AReplacedPageKeepsItsOwnerGroupAndSetGroupIdBit)
{
    const std::string input = dir.write("a.txt", "new\n");
    const std::string output = dir.file("m.htm");
    struct Case {
        mode_t before;
        mode_t after;
    };
    // 02640 comes back whole, while 04750 loses its set-user-ID bit and becomes 0750.
    for (const Case& c : {Case{02640, 02640}, Case{04750, 0750}}) {
        velmora::test::write_file(output, "old");
        // Only root can give a file away. For other users the page keeps the test's own owner and
        // group, and the comparisons below still hold.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(output.c_str(), 65534, 65534), 0) << "nobody's";
        }
        // The mode is set after the owner because chown() may clear the set-ID bits.
        ASSERT_EQ(chmod(output.c_str(), c.before), 0);
        struct stat old {};
        ASSERT_EQ(stat(output.c_str(), &old), 0);
        const Outcome run = velmora({"text", input, "-o", output, "--force"});
        EXPECT_EQ(run.status, 0) << run.out;
        struct stat now {};
        ASSERT_EQ(stat(output.c_str(), &now), 0);
        EXPECT_NE(read_file(output).find("new\r\n"), std::string::npos);
        // The mask drops the file type and keeps the permission bits together with the set-ID and
        // sticky bits.
        EXPECT_EQ(now.st_mode & 07777, c.after);
        EXPECT_EQ(now.st_uid, old.st_uid);
        EXPECT_EQ(now.st_gid, old.st_gid);
    }
}

TEST_F(Cli, AReplacedPageKeepsItsPermissionsAndAReadOnlyPageIsKept)
{
    const std::string input = dir.write("a.txt", "new\n");
    const std::string output = dir.write("a.htm", "old");
    fs::permissions(output, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Outcome run = velmora({"text", input, "--force"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(read_file(output).find("new\r\n"), std::string::npos);
    EXPECT_EQ(fs::status(output).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const std::string read_only = dir.write("b.htm", "read-only page");
    // Renaming over a file needs write permission on its folder only, so the move itself would
    // succeed here; the refusal has to come from the page's own mode.
    fs::permissions(read_only, fs::perms::owner_read | fs::perms::group_read);
    run = velmora({"text", input, "-o", read_only, "--force"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + read_only + ": Could not open output file. (Permission denied)\n");
    EXPECT_EQ(read_file(read_only), "read-only page");
    // The exact list shows that the failed run left no temporary file beside the pages.
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.htm", "a.txt", "b.htm"}));
}

TEST_F(Cli, ASymbolicLinkAsTheOutputIsReplacedAndItsTargetKept)
{
    const std::string input = dir.write("a.txt", "new\n");
    const std::string target = dir.write("target.htm", "target");
    const std::string link = dir.file("link.htm");
    fs::create_symlink(target, link);
    const Outcome run = velmora({"text", input, "-o", link, "--force"});
    EXPECT_EQ(run.status, 0) << run.out;
    // The page takes the link's own name as a regular file. Writing through the link would have
    // changed target.htm instead.
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_NE(read_file(link).find("new\r\n"), std::string::npos);
    EXPECT_EQ(read_file(target), "target");
}

// The longest name a folder takes (255 bytes) is written; the temporary
// file's name does not add to it.
TEST_F(Cli, TheLongestValidNameIsWritten)
{
    // 251 bytes and the four of ".htm" or ".txt" make 255.
    const std::string stem(251, 'n');
    const std::string input = dir.write(stem + ".txt", "A\n");
    Outcome run = velmora({"text", input});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(read_file(dir.file(stem + ".htm")).find("<title>" + stem + ".htm</title>"), std::string::npos);

    // One more byte makes 256, which the system refuses as a name.
    const std::string too_long = dir.file(stem + "n.htm");
    run = velmora({"code", input, "-o", too_long});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + too_long + ": Could not open output file. (File name too long)\n");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{stem + ".htm", stem + ".txt"}));
}

TEST_F(Cli, NamesWithControlCharactersAreEscapedToKeepOneLinePerFile)
{
    const std::string input = dir.write("two\nlines.txt", "A\n");
    const std::string escape = dir.write("\x1b[31mred.txt", "A\n");
    const Outcome run = velmora({"text", input, escape});
    EXPECT_EQ(run.status, 0);
    const std::string folder = dir.path().string() + "/";
    // A name with a control character is put in quotes, with the newline shown as \n and the
    // escape character, 27, in octal as \033. Both files still take one line each.
    EXPECT_EQ(run.out, "\"" + folder + "two\\nlines.txt\" -> \"" + folder +
                           "two\\nlines.htm\": Conversion successful.\n\"" + folder + "\\033[31mred.txt\" -> \"" +
                           folder + "\\033[31mred.htm\": Conversion successful.\n");
    // Only the message is escaped; the page on disk has the real newline in its name.
    EXPECT_TRUE(fs::exists(dir.file("two\nlines.htm")));
}

// A missing --out-dir folder fails the run once, before any file, named.
TEST_F(Cli, AMissingOutputFolderIsReportedOnceBeforeAnyFile)
{
    const std::string a = dir.write("a.txt", "A\n");
    // The second value is a regular file, which counts as a missing folder just as a name that
    // does not exist.
    for (const std::string& folder : {dir.file("nowhere"), a}) {
        // missing.txt would bring an error of its own if the inputs were looked at, so the single
        // line expected below shows that the folder is checked first.
        const Outcome run = velmora({"text", a, dir.file("missing.txt"), "--out-dir", folder});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmora: Output folder does not exist: " + folder + "\n");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.txt"}));
    }
}

} // namespace

} // namespace velmora::test
