// The velmora command run as a user runs it.
#include "table/table_file.h"
#include "table/table_html_writer.h"
#include "temp_dir.h"
#include "velm62.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <poll.h>
#include <string_view>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

using velmora::test::read_file;
using velmora::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Runs the velmora program in a child process and compares its exit status, its two output streams
// and the files it leaves with what a test expects. A Start describes the child's surroundings;
// start() forks and executes, finish() waits and gathers an Outcome from two log files, and
// velmora() does both in turn. Tests that must act during a run call start() themselves, keep a
// FIFO or a pipe open so that the run waits for input, and call finish() afterwards. Throughout,
// status 1 stands for a run that failed and 2 for a request that was refused.
struct Outcome {
    int status;  // the exit status, or 128 + the signal that ended the run
    std::string out;
    std::string err;
};

// How a run is started besides its arguments.
struct Start {
    std::string standard_input = "/dev/null";
    // Wins over input_descriptor, which in turn wins over standard_input: start() tests the three
    // in that order and opens just the one it picks.
    bool terminal_input = false;             // standard input is a terminal instead of the file
    // Given to the child as both its soft and its hard limit, so the run cannot raise it again. It
    // also holds for the log files, since those are regular files that the run writes.
    rlim_t file_size_limit = RLIM_INFINITY;  // bytes; a write past it fails as on a full disk
    int input_descriptor = -1;               // standard input instead of the file, such as a pipe
    // Gives way to standard_output when both are set. The log is still created and emptied, so
    // Outcome::out is then an empty string and the test has to read the other end of the
    // descriptor itself.
    int output_descriptor = -1;              // standard output instead of the log
    // The file must exist: it is opened without O_CREAT, and a failed open ends the child with
    // status 127 before velmora is executed.
    std::string standard_output;             // a file standard output appends to, instead of the log
    std::string standard_error;              // a file standard error appends to, instead of the log
    // Closed after the three standard streams have been put in place, so a descriptor named here
    // is really missing when the program begins.
    std::vector<int> closed;                 // standard descriptors the run starts without
    // These words come before the path of velmora in the argument list, so the first of them is
    // the program executed, looked up through PATH.
    std::vector<std::string> under;          // a program the run goes under (strace and its options)
    // LC_ALL overrides LANG and the single LC_ variables, so the surroundings of the person
    // running the tests do not change the expected pages.
    std::string locale = "C";                // LC_ALL: pages made from no file follow it
};

// Every file under a folder, hidden ones too, with its bytes ("/" for a folder).
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // The map is ordered by relative name, so two snapshots compare equal whatever order the
    // directory is walked in. Comparing one from before a run with one from after shows a changed
    // byte, a new file and a leftover temporary folder alike.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The link test has to come first, because the directory test follows links: a link to a
        // folder would otherwise be recorded as "/", and a link to a file as that file's bytes.
        // Regular files are opened and read here, so a folder that holds a FIFO needs kinds_in()
        // instead, as reading a FIFO waits for a writer.
        files[name] = entry.is_symlink()     ? "-> " + fs::read_symlink(entry.path()).string()
                      : entry.is_directory() ? "/"
                                             : read_file(entry.path());
    }
    return files;
}

// Opens a pipe for writing once the run reads it; -1 when it never does.
int writer_of(const std::string& pipe)
{
    // Opening a FIFO for writing with O_NONBLOCK fails at once while nobody has it open for
    // reading, so the open is tried again every 10 ms. A thousand tries make about ten seconds,
    // after which a run that does not read gives a failed assertion instead of a test that hangs.
    for (int i = 0; i < 1000; ++i) {
        const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) return writer;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// A start under strace failing the system call that injection names (the
// value of its -e inject=), on the file path only when one is given.
Start under_strace(const std::string& injection, const std::string& path = "")
{
    // The remaining fields keep their defaults, so a test can still set a locale or a stream on
    // the result before it starts the run.
    Start how;
    // LeakSanitizer, in the sanitizer build, cannot run under ptrace.
    const char* options = std::getenv("ASAN_OPTIONS");
    // The env program sets the variable for strace and its child alone, not for the test process.
    // The addition goes last because a later sanitizer option overrides an earlier one; with
    // ASAN_OPTIONS unset the value is ":detect_leaks=0". The trace goes to /dev/null and -qq
    // silences strace's own messages, since tests compare standard error byte for byte. With -f,
    // calls made by threads and child processes are covered too.
    how.under = {"env", "ASAN_OPTIONS=" + std::string(options != nullptr ? options : "") + ":detect_leaks=0",
                 "strace", "-f", "-qq", "-o", "/dev/null"};
    // With -P strace looks at system calls that touch this path and leaves others alone, so a
    // count such as when=1 is not used up by calls on libraries or other files.
    if (!path.empty()) how.under.insert(how.under.end(), {"-P", path});
    // For example, "rename:error=ENOSPC" becomes the two words -e and inject=rename:error=ENOSPC,
    // which makes rename report a full disk without being carried out.
    how.under.insert(how.under.end(), {"-e", "inject=" + injection});
    return how;
}

// A new pseudo-terminal's terminal end, or -1.
int open_terminal()
{
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the process, which
    // would let it deliver hang-ups and keyboard signals to the run.
    const int controller = posix_openpt(O_RDWR | O_NOCTTY);
    // The terminal end can be opened only after grantpt() and unlockpt() have succeeded, so they
    // are checked before its name is asked for.
    if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) return -1;
    // The controlling side stays open, and without close-on-exec it outlives the exec as well; if
    // it were closed, the terminal end would hang up and no longer behave like a terminal someone
    // sits at.
    return open(ptsname(controller), O_RDWR | O_NOCTTY);
}

// Gives a test three temporary folders of its own and the means to run velmora in them. Both logs
// are emptied whenever a run starts, even one whose streams go elsewhere, so finish() shows what
// was written since the latest start. A test with two runs alive at once therefore sends the
// output of one to another file.
class Cli : public testing::Test {
protected:
    // Starts velmora with its standard output and error going to files, and
    // its temporary files (TMPDIR) in the folder scratch.
    pid_t start(const std::vector<std::string>& args, const Start& how = {})
    {
        // The order is wrapper, program, arguments: under strace the list reads env ... strace ...
        // velmora text a.txt. Without a wrapper the path of velmora is the first word.
        std::vector<std::string> words = how.under;
        words.push_back(VELMORA_CLI);
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers refer to the characters inside words, so words must not grow or change from
        // here to the exec. The null pointer that follows marks the end of the list for execvp().
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string out = logs.file("out.log");
        const std::string err = logs.file("err.log");

        const std::string temporary = scratch.path().string();

        const pid_t child = fork();
        // The parent leaves at once with the process number, and the caller owes it one finish().
        // The opens below belong in the child: opening a FIFO to read waits for a writer, and the
        // writer is often the test itself, so an open in the parent would block both.
        if (child != 0) return child;
        // A FIFO named as standard_input makes the child wait here, before velmora runs, until the
        // test opens the writing end.
        const int in_file = how.terminal_input         ? open_terminal()
                            : how.input_descriptor >= 0 ? how.input_descriptor
                                                        : open(how.standard_input.c_str(), O_RDONLY);
        // The log is opened even when another target replaces it below. That empties what an
        // earlier run left, so finish() cannot report old lines as this run's output.
        int out_file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (how.output_descriptor >= 0) out_file = how.output_descriptor;
        // Appending leaves what the file holds in place, so a test can show that a refused run
        // added nothing, or that a page came after earlier lines.
        if (!how.standard_output.empty()) out_file = open(how.standard_output.c_str(), O_WRONLY | O_APPEND);
        int err_file = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!how.standard_error.empty()) err_file = open(how.standard_error.c_str(), O_WRONLY | O_APPEND);
        // 127 is what a shell reports for a command it could not run, and no expectation here uses
        // it, so a broken set-up fails the test visibly. _exit() leaves without running
        // destructors or exit handlers; a normal exit path in this copy of the test process could
        // disturb what belongs to the parent.
        if (in_file < 0 || out_file < 0 || err_file < 0) _exit(127);
        // The copies made by dup2() do not carry the close-on-exec flag. Pipe ends created with
        // O_CLOEXEC thus reach velmora as its standard streams, while the original descriptors
        // disappear at the exec.
        dup2(in_file, STDIN_FILENO);
        dup2(out_file, STDOUT_FILENO);
        dup2(err_file, STDERR_FILENO);
        // This has to follow the dup2() calls, which would open the numbers again.
        for (const int descriptor : how.closed) close(descriptor);
        // Setting the limit in the child leaves the test process free to write inputs of any size.
        const rlimit limit{how.file_size_limit, how.file_size_limit};
        setrlimit(RLIMIT_FSIZE, &limit);
        const rlimit no_core_files{0, 0};
        // Signals such as SIGQUIT and SIGXCPU dump core by default; a limit of zero keeps core
        // files from being left behind by the tests that send them.
        setrlimit(RLIMIT_CORE, &no_core_files);
        // An ignored signal stays ignored across an exec. With the default action the first write
        // past the limit would kill the run, and the error handling for a failed write, EFBIG,
        // would not be reached.
        signal(SIGXFSZ, SIG_IGN);
        setenv("TMPDIR", temporary.c_str(), 1);
        setenv("LC_ALL", how.locale.c_str(), 1);
        execvp(argv[0], argv.data());
        // Reached only when the exec itself failed, since a successful one does not return.
        _exit(127);
    }

    Outcome finish(pid_t child)
    {
        // Waits for the child first and reads the logs afterwards, so its last lines are in them.
        // The call also reaps the process, so it belongs once to each start(). A run that waits
        // for input keeps it waiting too: tests end that input or send a signal before they call
        // it.
        int raw = 0;
        waitpid(child, &raw, 0);
        // This is the shell's way of folding both endings into one number: an exit with 1 gives 1,
        // and death by SIGTERM, signal 15, gives 143.
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return {status, read_file(logs.file("out.log")), read_file(logs.file("err.log"))};
    }

    Outcome velmora(const std::vector<std::string>& args, const Start& how = {}) { return finish(start(args, how)); }

    std::vector<std::string> files_in_dir() const
    {
        // Names at the top level only, but hidden ones too, so a leftover .velmora- folder makes a
        // comparison fail. A directory has no fixed order, hence the sort; it goes by bytes, which
        // puts names with a leading dot first and capitals before small letters.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Holds a test's inputs and pages and nothing the fixture itself writes, so files_in_dir() can
    // be compared with an exact list.
    TempDir dir;
    // Kept apart from dir because out.log and err.log would otherwise show up among the files a
    // run is checked for.
    TempDir logs;
    // Serves as TMPDIR of the runs. Several tests expect it to be empty after a run, which shows
    // that copies of standard input and pages on their way to standard output were removed.
    TempDir scratch;
};

// A saved design that exercises the writer: a span, own colours, a font,
// alignment, a percent width, a quote and a non-ASCII letter, with wrapper,
// centring and table colours on.
velmora::TableFile sample_table(const std::string& designed_for)
{
    // The same design serves for two things: table_file_text() saves it as the input of a run, and
    // expected_html() turns it into the page that run should give.
    velmora::TableFile table;
    // The grid is sized before any cell is touched, since the cells set below have to exist. Rows
    // and columns count from 1.
    table.design.FitCellsToGrid(2, 3);
    table.design.change_span(1, 2, 2, 1);
    velmora::TableCell& first = table.design.cell(1, 1);
    // The bytes C3 A9 are the letter é in UTF-8. In a Windows-1252 page it is expected as the
    // single byte E9, and in a UTF-8 page as the same two bytes, which the encoding tests look
    // for.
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
    // A zero here makes the 40 above a percentage instead of a number of pixels; the layout width
    // further down works the same way, giving 80%.
    sized.WidthInPixels = 0;
    sized.Height = 30;
    table.options.add_html_wrapper = true;
    table.options.center_table = true;
    table.options.use_table_colours = true;
    table.options.layout.width = 80;
    table.options.layout.width_in_pixels = 0;
    table.options.layout.border = 0;
    // The name stored in the saved design. The command shows it in a "designed for" line when it
    // is not empty, so tests that expect no such line pass "". It does not enter the page.
    table.output_file = designed_for;
    return table;
}

// Renders the design held in memory with the library's writer. Comparing a run's page with it
// therefore covers saving the design, loading it in the command and writing the page without a
// byte lost.
std::string expected_html(const velmora::TableFile& table)
{
    return velmora::table_html(table.design, table.options);
}

// Without -o the page takes the input's name with the extension .htm, in the same folder, and that
// name is also its title. The bare line feeds of the input become CR LF, and "--" becomes the dash
// &#151;. The last check also proves that no temporary folder remains.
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

// One bad input makes the status 1 but does not stop the others: a.txt is converted although
// missing.txt fails after it. The two kinds of line are told apart by stream. The colour is given
// in small letters and is written in capitals, #00FF00.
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
    EXPECT_NE(read_file(dir.file("web/a.htm")).find("text=\"#00FF00\""), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.file("web/missing.htm")));
}

TEST_F(Cli, RefusesABadColourBeforeWritingAnything)
{
    const std::string input = dir.write("a.txt", "A\n");
    // The five values miss the form #RRGGBB in different ways: a colour name, one digit too few,
    // one too many, a G that is no hexadecimal digit, and no leading #. A wrong option counts as
    // wrong usage, so the status is 2 and a.htm must not appear.
    for (const std::string colour : {"red", "#12345", "#1234567", "#12345G", "123456"}) {
        const Outcome run = velmora({"text", input, "--background-color", colour});
        EXPECT_EQ(run.status, 2) << colour;
        EXPECT_NE(run.err.find("--background-color"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("#RRGGBB"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir.file("a.htm")));
    }
}

// Each failure line says why, after its sentence, on standard error, for
// every converter; the lines of pages written stay on standard output.
TEST_F(Cli, FailuresGoToStandardErrorWithTheSystemsReason)
{
    const std::string folder = dir.file("folder.txt");
    fs::create_directory(folder);
    const std::string missing = dir.file("missing.txt");
    // The content "a,1" is acceptable to all four commands below, so the good input succeeds under
    // each and its line can be looked for on standard output.
    const std::string good = dir.write("good.txt", "a,1\n");
    struct Case {
        std::string command;
        std::string input;
        std::string reason;
    };
    for (const Case& c : {Case{"text", missing, "No such file or directory"}, Case{"code", folder, "Is a directory"},
                          Case{"list", missing, "No such file or directory"}, Case{"table", folder, "Is a directory"}}) {
        // Each command gets its own folder: good.txt becomes good.htm every time, and a second
        // command writing to the same folder would be told that the output exists.
        const std::string pages = dir.file(c.command);
        fs::create_directory(pages);
        const Outcome run = velmora({c.command, good, c.input, "--out-dir", pages});
        EXPECT_EQ(run.status, 1) << c.command;
        EXPECT_EQ(run.out.find(c.input), std::string::npos) << c.command << ": " << run.out;
        EXPECT_NE(run.out.find(good), std::string::npos) << c.command << ": " << run.out;
        // The reason stands in brackets after the sentence, and nothing may follow it but the line
        // break; the folder case shows that the reason comes from the system and is not one fixed
        // text.
        EXPECT_TRUE(run.err.ends_with(": Could not open input file. (" + c.reason + ")\n")) << c.command << ": " << run.err;
    }
}

// -q leaves out the lines of pages written, before or after the command
// word; failures are still printed.
TEST_F(Cli, QuietPrintsOnlyFailures)
{
    // The good input comes first, so its silent success and the printed failure of the missing one
    // are seen in the same run; a.htm must exist although no line mentions it.
    const std::string a = dir.write("a.txt", "A\n");
    const std::string missing = dir.file("missing.txt");
    Outcome run = velmora({"-q", "text", a, missing});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora: " + missing + " -> " + dir.file("missing.htm") +
                           ": Could not open input file. (No such file or directory)\n");
    EXPECT_TRUE(fs::exists(dir.file("a.htm")));

    run = velmora({"template", dir.file("t.htm"), "--quiet"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Joining both streams checks in one step that nothing was printed on either, so the outcome
    // line has not merely moved to standard error.
    EXPECT_EQ(run.out + run.err, "");
    run = velmora({"list", "--items", "3", "-o", dir.file("l.htm"), "-q"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    // A failure from the table design command is checked as well, with the option ahead of the
    // input.
    run = velmora({"tbl", "--quiet", dir.file("none.tbl")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("none.tbl"), std::string::npos) << run.err;
}

// With no input named, standard input that is not a terminal is read as
// "-" is: the page goes to standard output, or to -o.
TEST_F(Cli, ReadsStandardInputWhenNoInputIsNamed)
{
    const std::string items = dir.write("items.txt", "milk\nbread\n");
    Start from_file;
    // A regular file in place of a terminal is enough for the command to read standard input
    // without being given "-".
    from_file.standard_input = items;
    Outcome run = velmora({"list"}, from_file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\r\n<ul type=\"disc\">\r\n<li>milk\r\n<li>bread\r\n</ul>\r\n");

    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Start from_pipe;
    from_pipe.standard_input = pipe;
    // The run has to be started without waiting, because the child cannot pass the opening of the
    // FIFO until the test opens the other end.
    const pid_t child = start({"code", "-o", dir.file("code.htm")}, from_pipe);
    const int writer = writer_of(pipe);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a < b\n", 6), 6);
    // Closing the last writing end is what ends the input. Left open, the run would go on waiting
    // for more and finish() would not return.
    close(writer);
    run = finish(child);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(read_file(dir.file("code.htm")).find("a &lt; b"), std::string::npos);
}

// An existing page is skipped with status 1, and the message names the option that would replace
// it. Both halves look at the bytes, because a message alone would not show that "old" survived
// the first run.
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

// The input already has the extension .htm, so the derived output is the input itself. --force
// permits replacing an old page but does not lift this refusal, which has status 2 because the
// request as a whole makes no sense.
TEST_F(Cli, NeverWritesOverItsOwnInput)
{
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
    fs::create_directory(dir.path() / "sub");
    // The symbolic and the hard link give the input a second name that shares no text with the
    // first. Comparing paths as strings would miss both, so the two cases need a check of which
    // file a name leads to.
    fs::create_symlink(text, dir.path() / "link.htm");
    fs::create_hard_link(text, dir.path() / "hard.htm");
    // The same file is named once by a relative and once by an absolute path; the message has to
    // show the spelling the user gave for the file read.
    const std::string relative_text = fs::relative(text).string();

    struct Case {
        std::vector<std::string> args;
        std::string read;  // the file read that the output would be
    };
    // In the first case p.txt would become p.htm, which is itself the next input, so the whole run
    // stops although other.txt could have been converted. Header and footer files count as files
    // read, the saved design of tbl does too, and the last case repeats the first with three jobs,
    // where a page might otherwise be begun before the clash is found.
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
        // Taken anew for each case. The comparison after the run would show an overwritten input
        // as well as a new other.htm from an input that had no clash.
        const auto before = snapshot(dir.path());
        const Outcome run = velmora(c.args);
        EXPECT_EQ(run.status, 2) << c.args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("The output file is one of the files read (" + c.read + "); nothing was written.\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(snapshot(dir.path()), before) << run.err;
    }
}

// Two inputs can meet in one output when only their extensions differ, when --out-dir drops the
// folders that told them apart, or when one file is named twice. The run is refused before it
// writes, because the later page would replace the earlier one, most plainly under --force.
TEST_F(Cli, RefusesTwoInputsWithOneOutput)
{
    const std::string notes = dir.write("notes.txt", "text\n");
    const std::string markdown = dir.write("notes.md", "mark\n");
    fs::create_directories(dir.path() / "d1");
    fs::create_directories(dir.path() / "d2");
    fs::create_directories(dir.path() / "o");
    const std::string x1 = dir.write("d1/x.txt", "one\n");
    const std::string x2 = dir.write("d2/x.txt", "two\n");
    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    // For example notes.txt and notes.md both lead to notes.htm, and d1/x.txt and d2/x.txt both
    // lead to o/x.htm. In the third and fourth case another input stands among the clashing ones,
    // so comparing against the whole list is needed, not just against the first name.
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

// A text input that contains an <html> tag is refused during the conversion. Without an old page
// nothing may be left behind, and with one, even under --force, the old bytes stay: a page takes
// its place only once it is whole. The file lists also rule out a leftover temporary folder.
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

// Header and footer are looked at before any input, since they would go into each page. The status
// is 1, as for other files that cannot be read, unlike the refusals for clashing names.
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
    // The last case puts a missing b.txt first and still expects the header's message alone, which
    // shows that the check comes before the inputs are opened, with several jobs too. The folder
    // case shows that a name which exists but cannot be read as a file is caught as well.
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

// A missing folder in the path given to -o is not created by the run; the failure belongs to that
// one output and names it together with the system's reason.
TEST_F(Cli, OutputInAMissingFolder)
{
    const std::string input = dir.write("a.txt", "A\n");
    const Outcome run = velmora({"text", input, "-o", dir.file("nowhere/a.htm")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + dir.file("nowhere/a.htm") +
                  ": Could not open output file. (No such file or directory)\n");
}

// The title arrives in UTF-8 and the page is written in Windows-1252 on the C locale. The é
// becomes the byte E9 and the euro sign the byte 80, while the Greek capital omega has no place in
// that encoding and is written as the character reference &#937;.
TEST_F(Cli, WritesATemplateWithAUnicodeTitle)
{
    const std::string output = dir.file("t.htm");
    const Outcome run = velmora({"template", output, "--title", "Caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, output + ": HTML template file successfully created.\n");
    const std::string page = read_file(output);
    EXPECT_NE(page.find("<title>Caf\xE9 \x80 &#937;</title>"), std::string::npos);
    EXPECT_NE(page.find("Page content goes here."), std::string::npos);
    // A page that is first written under a temporary name must not keep permissions meant for its
    // owner alone. The check relies on a umask that lets others read, such as 022, which turns
    // 0666 into 0644.
    EXPECT_EQ(fs::status(output).permissions() & fs::perms::others_read, fs::perms::others_read)
        << "a page is readable like any other file";
}

// Wrong usage is reported with status 2, and the message says what would be right. The relative
// names such as a.txt need not exist, because these runs have to stop at their arguments before
// opening a file.
TEST_F(Cli, Usage)
{
    const std::string commands = "the commands are text, template, code, list, table or tbl.\n";
    Outcome run = velmora({});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora: A command is needed; " + commands);
    run = velmora({"nonsense"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora: Unknown command nonsense; " + commands);
    // By default a run has /dev/null as its standard input, which would be read as an empty input.
    // A real terminal is needed to see that the command asks for an INPUT instead of waiting for
    // someone to type.
    Start at_a_terminal;
    at_a_terminal.terminal_input = true;
    for (const char* command : {"text", "code", "list", "table", "tbl"}) {
        run = velmora({command}, at_a_terminal);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("INPUT"), std::string::npos) << command << ": " << run.err;
    }

    // An empty name can come from an unset variable in a script. It has to be refused as such, for
    // outputs, folders, inputs and header files alike, and not taken for an option that was not
    // given.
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

    // One -o cannot name the pages of two inputs, and the message has to point to the option that
    // can.
    const Outcome two_outputs = velmora({"text", "a.txt", "b.txt", "-o", "x.htm"});
    EXPECT_EQ(two_outputs.status, 2);
    EXPECT_NE(two_outputs.err.find("--out-dir"), std::string::npos) << two_outputs.err;

    const Outcome help = velmora({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("text"), std::string::npos);
    EXPECT_NE(help.out.find("template"), std::string::npos);

    for (const char* flag : {"--version", "-V"}) {
        const Outcome version = velmora({flag});
        EXPECT_EQ(version.status, 0) << flag;
        EXPECT_TRUE(version.out.starts_with("velmora ")) << flag << ": " << version.out;
    }
}

// The margin of 2 puts two spaces before the line, the tab becomes three spaces as --tab-spaces
// asks, and the < is escaped as &lt;. The sought text begins at <pre> and ends at </pre>, so stray
// blanks or an additional line would be noticed.
TEST_F(Cli, CodeWithMarginAndTabs)
{
    const std::string input = dir.write("prog.c", "if (a < b)\tx = 1;\n");
    const Outcome run = velmora({"code", input, "--margin", "2", "--tab-spaces", "3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, input + " -> " + dir.file("prog.htm") + ": Conversion successful.\n");
    EXPECT_NE(read_file(dir.file("prog.htm")).find("<pre>  if (a &lt; b)   x = 1;\r\n</pre>"), std::string::npos);
}

// With --split numerals an item begins at a leading number, so the indented line "fresh" joins
// "Apples" and the two lines make one item. The numbers are taken out of the text, and the first
// of them, 12, becomes the start of the list.
TEST_F(Cli, ListsFromFilesAndBlankLists)
{
    const std::string items = dir.write("fruit.txt", "12. Apples\n    fresh\n13. Pears\n");
    Outcome run = velmora({"list", items, "--ordered", "--split", "numerals", "--style", "unspecified"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, items + " -> " + dir.file("fruit.htm") + ": HTML written for an ordered list with 2 items.\n");
    EXPECT_EQ(read_file(dir.file("fruit.htm")),
              "\r\n<ol start=\"12\">\r\n<li>Apples fresh\r\n<li>Pears\r\n</ol>\r\n");

    const std::string blank = dir.file("blank.htm");
    // No input is named, so -o is needed for the page. --numbered puts "Item 1" and "Item 2" into
    // the items as text, which is separate from the kind of list: this one is unordered.
    run = velmora({"list", "--items", "2", "--numbered", "--style", "square", "-o", blank});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, blank + ": HTML written for an unordered list with 2 items.\n");
    EXPECT_EQ(read_file(blank), "\r\n<ul type=\"square\">\r\n<li> Item 1\r\n<li> Item 2\r\n</ul>\r\n");
}

// As in the desktop program: a list without items is not written, an empty
// table is; --help says so.
TEST_F(Cli, AListWithoutItemsIsNotWrittenAnEmptyTableIs)
{
    // Two blank lines hold neither an item nor a row, so the same file can be given to both
    // commands and shows how they differ.
    const std::string empty = dir.write("empty.txt", "\n\n");
    Outcome run = velmora({"list", empty});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + empty + " -> " + dir.file("empty.htm") + ": No list items found in input file.\n");
    EXPECT_FALSE(fs::exists(dir.file("empty.htm")));
    // The help has to quote the message, so that a user who meets it can find the explanation.
    EXPECT_NE(velmora({"list", "--help"}).out.find("No list items found in input file."), std::string::npos);

    run = velmora({"table", empty});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              empty + " -> " + dir.file("empty.htm") + ": HTML written for a table with 0 rows and 0 columns.\n");
    EXPECT_EQ(read_file(dir.file("empty.htm")),
              "\r\n<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\">\r\n</table>\r\n");
    // The help is wrapped to the width of a terminal.
    std::string table_help = velmora({"table", "--help"}).out;
    // A line break may fall inside the phrase looked for, so breaks are turned into spaces before
    // the search.
    std::replace(table_help.begin(), table_help.end(), '\n', ' ');
    EXPECT_NE(table_help.find("0 rows and 0 columns"), std::string::npos);
}

// Each row is "v," 120 times over and so ends with a comma. The expected 120 columns show that
// this last comma does not add an empty column, and that a wide table is counted in full. --border
// none leaves the border attribute out of the tag, and 80% is kept as a percentage.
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
    // Many of the values lie one step outside their range: 9 for 0 to 8, 0 for 1 to 8, 1000 for 1
    // to 999, 4% for 5% to 100% and 1001 for 50 to 1000 pixels. A limit moved by one would let
    // them pass. The short form -j is reported under its long name --jobs, and for choices from a
    // list the message gives the allowed words.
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
        // The input stays the only file, so no page was begun before the option was refused. The
        // blank lists name a.htm in the same folder, which makes this check hold for them too.
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.csv"}));
    }
}

TEST_F(Cli, TblRendersASavedDesignBesideItButNeverWhereTheFileSays)
{
    // The stored name points into the test folder at another name: a table
    // file must not choose where files are written.
    const std::string elsewhere = dir.file("elsewhere.htm");
    const velmora::TableFile table = sample_table(elsewhere);
    const std::string input = dir.write("plan.tbl", velmora::table_file_text(table));
    const Outcome run = velmora({"tbl", input});
    EXPECT_EQ(run.status, 0) << run.err;
    // The stored name is shown for information, on a line ahead of the outcome, while the page
    // goes beside the input as for other commands.
    EXPECT_EQ(run.out, input + ": designed for " + elsewhere + "\n" + input + " -> " + dir.file("plan.htm") +
                           ": HTML for table written.\n");
    EXPECT_EQ(read_file(dir.file("plan.htm")), expected_html(table));
    // The exact list proves that elsewhere.htm was not made; checking plan.htm alone would not
    // show it.
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"plan.htm", "plan.tbl"}));
}

TEST_F(Cli, TblIntoAFolderAndToANamedOutput)
{
    // A design with little more than a grid and one word, next to the richly set one below, so
    // that default options and changed ones are both compared with the library's own page.
    velmora::TableFile plain;
    plain.design.FitCellsToGrid(1, 2);
    plain.design.cell(1, 1).Content = "A";
    // An empty stored name leaves out the "designed for" line, which is why the expected output of
    // the next run consists of two outcome lines only.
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

    run = velmora({"tbl", b, "-o", dir.file("web/named.htm")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(dir.file("web/named.htm")), expected_html(fancy));
}

// Saved designs follow the same rule as text inputs: without --force the old page stays and the
// status is 1, and with it the new page takes its place whole.
TEST_F(Cli, TblReplacesAnExistingOutputOnlyWithForce)
{
    const velmora::TableFile table = sample_table("");
    const std::string input = dir.write("t.tbl", velmora::table_file_text(table));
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
    // The index just past the first CR LF, where the second line begins. The next statement keeps
    // everything before it, puts a line with 0 rows and 3 columns in its place, and takes the rest
    // from the CR LF that ended the old second line.
    const std::size_t line2 = text.find("\r\n") + 2;
    const std::string no_rows = text.substr(0, line2) + " 0             3 " + text.substr(text.find("\r\n", line2));
    // Half of a valid file begins correctly and then breaks off, as an interrupted copy would.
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
        // A folder for this case alone makes the count at the end exact: one entry when the
        // damaged input exists, none when the file is missing.
        TempDir folder;
        const std::string input = (folder.path() / c.name).string();
        if (c.exists) velmora::test::write_file(input, c.bytes);
        // Loading the file in the test gives the library's own reason, so the expected message
        // does not repeat its wording. The result holds a string when loading failed, and the
        // assertion stops the test if the damaged file was accepted after all.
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

// Several saved designs cannot share one -o either; the hint has to be --out-dir here as for the
// text command.
TEST_F(Cli, TblUsage)
{
    const Outcome two_outputs = velmora({"tbl", "a.tbl", "b.tbl", "-o", "x.htm"});
    EXPECT_EQ(two_outputs.status, 2);
    EXPECT_NE(two_outputs.err.find("--out-dir"), std::string::npos) << two_outputs.err;
    EXPECT_NE(velmora({"--help"}).out.find("tbl"), std::string::npos);
}

// A page written through the temporary file holds the same bytes as the page
// the library writes straight to the output's name.
TEST_F(Cli, PagesHoldTheLibrarysOwnBytes)
{
    const std::string text = dir.write("mail.txt", "Subject: Hi\n\nSee you--soon.\n");
    const std::string source = dir.write("h.c", "if (a < b)\tx = 1;\n");
    const std::string items = dir.write("todo.items", "milk\nbread\n");
    const std::string data = dir.write("prices.csv", "a,1\nb,2\n");
    // The two versions go to different folders under the same file name. The name enters the page,
    // for instance as the title of a text page, so different names would make the bytes differ.
    fs::create_directory(dir.path() / "cli");
    fs::create_directory(dir.path() / "direct");
    struct Case {
        std::vector<std::string> args;  // written into the folder cli
        std::string page;
        // Calls the library with the settings that the command line stands for, written out as
        // numbers. When a default of the command changes, the numbers here have to follow, or the
        // pages no longer match.
        std::function<int(const char* output)> direct;
    };
    for (const Case& c : std::vector<Case>{
             {{"text", text}, "mail.htm",
              [&](const char* output) { return txt2h("", text.c_str(), output, "", "", "", "", 0); }},
             {{"template", dir.file("cli/t.htm"), "--title", "T"}, "t.htm",
              [&](const char* output) { return txt2h("T", "", output, "", "", "", "", 0); }},
             {{"code", source}, "h.htm", [&](const char* output) { return c2h(source.c_str(), output, 4, 4); }},
             {{"list", items, "--wrapper"}, "todo.htm",
              [&](const char* output) { return datalist(items.c_str(), output, 0, 1, 2, 0, 1, 0, 1, 0); }},
             {{"table", data, "--wrapper"}, "prices.htm",
              [&](const char* output) {
                  return reg_tbl(data.c_str(), output, ',', 2, 1, 0, 0, "", "", -1, 1, 1, 4, 4);
              }},
         }) {
        std::vector<std::string> args = c.args;
        if (args[0] != "template") args.insert(args.end(), {"--out-dir", dir.file("cli")});
        const Outcome run = velmora(args);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string direct = dir.file("direct/" + c.page);
        // A result below zero is treated as failure; zero or more passes, so a call may also
        // return a count.
        EXPECT_GE(c.direct(direct.c_str()), 0);
        EXPECT_EQ(read_file(dir.file("cli/" + c.page)), read_file(direct)) << c.args[0];
    }
}

TEST_F(Cli, NumbersAreReadAsPlainDecimal)
{
    const std::string source = dir.write("p.c", "x\n");
    const std::string data = dir.write("d.csv", "x\n");
    struct Case {
        std::vector<std::string> args;
        std::string fragment;  // in the page
    };
    // A C-style reader would take a leading 0 for octal: "010" would be 8 and "08" no number at
    // all. Here 010 has to be 10, 08 has to be 8 spaces and 007 has to give seven items, so zeros
    // in front change nothing.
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
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string page = c.args[0] == "code"    ? dir.file("p.htm")
                                 : c.args[0] == "table" ? dir.file("d.htm")
                                                        : dir.file("l.htm");
        EXPECT_NE(read_file(page).find(c.fragment), std::string::npos) << read_file(page);
        // Several cases write to the same name without --force, so the page has to go before the
        // next one starts.
        fs::remove(page);
    }
}

TEST_F(Cli, ReadsInputsInTheChosenEncoding)
{
    // Chosen to tell the encodings apart: é and è have named references, the long dash exists in
    // Windows-1252 as one byte, and ř is missing there. Read as Windows-1252, the same bytes would
    // give quite different characters.
    const std::string input = dir.write("utf8.txt", "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x94 \xC5\x99\n");
    struct Command {
        std::string name;
        std::function<int(const char* output, int32_t flags)> direct;
    };
    fs::create_directory(dir.path() / "cli");
    fs::create_directory(dir.path() / "direct");
    // Each entry repeats the command's default settings and passes the flags of the choice on. The
    // text entry adds VELM62_TEXT_MENDED, which the others do without.
    const std::vector<Command> commands = {
        {"text",
         [&](const char* out, int32_t flags) {
             return txt2h_ex("", input.c_str(), out, "", "", "", "", 0, flags | VELM62_TEXT_MENDED);
         }},
        {"code", [&](const char* out, int32_t flags) { return c2h_ex(input.c_str(), out, 4, 4, flags); }},
        {"list",
         [&](const char* out, int32_t flags) {
             return datalist_ex(input.c_str(), out, 0, 1, 2, 0, 1, 0, 0, 0, flags);
         }},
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
    // No option and "auto" have to give the same page. Windows-1252 has no input flag of its own:
    // it is what the library assumes when neither of the other two is set, so just the page flag
    // is left.
    const std::vector<Choice> choices = {{{}, VELM62_INPUT_AUTOMATIC | follow},
                                         {{"--encoding", "auto"}, VELM62_INPUT_AUTOMATIC | follow},
                                         {{"--encoding", "utf-8"}, VELM62_INPUT_UTF8 | follow},
                                         {{"--encoding", "windows-1252"}, follow}};
    for (const Command& command : commands) {
        for (const Choice& choice : choices) {
            // --force is needed because each round writes to the same page.htm, and that name
            // matches the one used for the direct call.
            std::vector<std::string> args = {command.name, input, "-o", dir.file("cli/page.htm"), "--force"};
            args.insert(args.end(), choice.option.begin(), choice.option.end());
            const Outcome run = velmora(args);
            EXPECT_EQ(run.status, 0) << run.err;
            const std::string direct = dir.file("direct/page.htm");
            EXPECT_GE(command.direct(direct.c_str(), choice.flags), 0);
            EXPECT_EQ(read_file(dir.file("cli/page.htm")), read_file(direct)) << command.name << " " << choice.flags;
        }
        EXPECT_NE(velmora({command.name, "--help"}).out.find("--encoding"), std::string::npos) << command.name;
        // An unknown encoding is refused with status 2, and the message lists the names that are
        // accepted.
        const Outcome wrong = velmora({command.name, input, "--encoding", "latin-1"});
        EXPECT_EQ(wrong.status, 2) << command.name;
        EXPECT_NE(wrong.err.find("auto, utf-8 or windows-1252"), std::string::npos) << wrong.err;
    }
    velmora({"text", input, "-o", dir.file("auto.htm")});
    // In a UTF-8 page the dash and the ř can stand as they are, while é and è are still written by
    // name.
    EXPECT_NE(read_file(dir.file("auto.htm")).find("Caf&eacute; cr&egrave;me \xE2\x80\x94 \xC5\x99"), std::string::npos);
    velmora({"text", input, "-o", dir.file("1252.htm"), "--page-encoding", "windows-1252"});
    // The same input in a Windows-1252 page: the dash becomes &#151; and ř, which that encoding
    // lacks, becomes its code point 345 as a reference.
    EXPECT_NE(read_file(dir.file("1252.htm")).find("Caf&eacute; cr&egrave;me &#151; &#345;"), std::string::npos);
}

// Which encoding each command's page gets: a converter's follows its files,
// a page made from no file (a template, a blank list, a table design) the
// locale; --page-encoding chooses either way.
TEST_F(Cli, PagesGetTheEncodingOfTheirFilesOrOfTheLocale)
{
    const std::string utf8 = dir.write("utf8.txt", "x \xC5\x99,1\n");
    // The byte 96 is a dash in Windows-1252 and cannot stand alone in UTF-8, so the automatic
    // choice has to settle on Windows-1252 even where the locale is UTF-8.
    const std::string windows1252 = dir.write("w.txt", "x \x96,1\n");
    const std::string design = dir.write("d.tbl", velmora::table_file_text(sample_table("")));
    // The declaration a complete UTF-8 page has to carry, without which a browser would have to
    // guess the encoding.
    const std::string declared = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    struct Case {
        const char* name;
        std::vector<std::string> args;  // written to page.htm
        std::string locale;
        std::string fragment;  // in the page
        bool utf8;             // the page is UTF-8 and declared (or a fragment without a head)
    };
    // The locales are set against the files on purpose: a UTF-8 file is converted on C and a
    // Windows-1252 file on C.UTF-8, so a page that followed the locale would fail. Templates,
    // blank lists and designs appear once on each locale, where the result has to change. The
    // forced cases ask for the opposite of what would be chosen by itself.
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
             {"template on UTF-8", {"template", "--title", "Caf\xC3\xA9"}, "C.UTF-8", "<title>Caf\xC3\xA9</title>",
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
        // template takes its page as the word right after the command, the others by -o.
        if (args[0] == "template")
            args.insert(args.begin() + 1, page);
        else
            args.insert(args.end(), {"-o", page});
        args.push_back("--force");
        Start how;
        how.locale = c.locale;
        const Outcome run = velmora(args, how);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        const std::string written = read_file(page);
        EXPECT_NE(written.find(c.fragment), std::string::npos) << c.name << ": " << written;
        const bool has_head = written.find("<head>") != std::string::npos;
        // The declaration belongs in the head, so a page without one, such as a table fragment,
        // must not contain it even when its bytes are UTF-8. The check goes both ways: a
        // Windows-1252 page that declared UTF-8 would fail as well.
        EXPECT_EQ(written.find(declared) != std::string::npos, c.utf8 && has_head) << c.name;
    }
    const Outcome wrong = velmora({"text", utf8, "--page-encoding", "latin-1"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(velmora({"tbl", "--help"}).out.find("--page-encoding"), std::string::npos);
}

// A spreadsheet's CSV: quoted separators, quotes, line breaks and markup,
// with its first row as the headings.
TEST_F(Cli, TableReadsCsvWithAHeaderRow)
{
    // The comma inside the quotes does not split the field, the doubled quotes stand for one, the
    // line break within the quotes becomes <br>, and <b> is data and has to be escaped. The three
    // lines of the file therefore make two records, a heading row and one data row.
    const std::string data = dir.write("export.csv", "Name,Note\r\n\"Smith, John\",\"say \"\"hi\"\"\r\n<b>\"\r\n");
    const Outcome run = velmora({"table", data, "--csv", "--header-row", "--padding", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, data + " -> " + dir.file("export.htm") + ": HTML written for a table with 2 rows and 2 columns.\n");
    EXPECT_NE(read_file(dir.file("export.htm"))
                  .find("<thead>\r\n<tr><th>Name</th>\r\n<th>Note</th>\r\n</tr>\r\n</thead>\r\n<tbody>\r\n"
                        "<tr><td>Smith, John</td>\r\n<td>say &quot;hi&quot;<br>\r\n&lt;b&gt;</td>\r\n</tr>\r\n"
                        "</tbody>"),
              std::string::npos)
        << read_file(dir.file("export.htm"));
    // A heading row is offered only for CSV reading, so asking for it without --csv is refused
    // with a message that names the missing option.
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
    // The same data on standard input, where the name in the message differs, so just the part
    // from the reason on is compared.
    piped.standard_input = data;
    run = velmora({"table", "--csv", "-", "-o", dir.file("piped.htm")}, piped);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.ends_with(refusal)) << run.err;
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"wide.csv"}));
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
    // The unreadable file stands in turn for the input of each converter, for the header and for
    // the footer, and the sentence has to name the right one of the three. The second text case
    // asks for a fixed page encoding, so that reading fails on that route too.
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
        // These first runs go without --force, so an old page left from the round before would be
        // skipped as existing before the read error is met.
        fs::remove(output);
        Outcome run = velmora(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_TRUE(run.err.ends_with(output + ": " + sentence + reason)) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"in.txt"}));

        // The second half repeats the run over an old page. Now --force permits replacing it, and
        // the failure alone has to keep it.
        velmora::test::write_file(output, "old page");
        std::vector<std::string> forced = args;
        forced.push_back("--force");
        run = velmora(forced);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_EQ(read_file(output), "old page");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"in.txt", "out.htm"}));
    }
}

// Waits until a hidden temporary folder in the folder holds the named file.
bool temporary_file_appears(const fs::path& folder, const std::string& name)
{
    // Tests use this to learn that a run has reached the point where its temporary folder exists,
    // before they send a signal or change files. It looks again every 10 ms for about ten seconds,
    // so a run that does not get there fails the test instead of hanging it.
    for (int i = 0; i < 1000; ++i) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(".velmora-") && fs::exists(entry.path() / name))
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The run is stopped while it reads from a pipe that stays open: while the
// page is being written, while standard input is being copied, and while
// several pages are written at once.
TEST_F(Cli, AnInterruptedRunLeavesNoTemporaryFile)
{
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const int signal : {SIGINT, SIGTERM}) {
        const pid_t child = start({"text", pipe, "-o", dir.file("page.htm")});
        // This open waits until the run has opened the FIFO for reading, so the test goes on only
        // when the input is really in use.
        const int writer = open(pipe.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(write(writer, "a line\n", 7), 7);
        // The signal must come after the folder exists. Sent earlier, it would end the run with
        // nothing to clean up, and the test would prove nothing.
        EXPECT_TRUE(temporary_file_appears(dir.path(), "page.htm"));
        kill(child, signal);
        // The run has to clean up and still be reported as ended by the signal: 130 for SIGINT,
        // 143 for SIGTERM. The writer is closed only after this, so the run cannot have ended
        // because its input did.
        EXPECT_EQ(finish(child).status, 128 + signal);
        close(writer);
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt"})) << signal;
    }

    Start from_pipe;
    from_pipe.standard_input = pipe;
    // Here the FIFO is standard input and the page goes to a file. The copy of the input is a file
    // named stdin in the temporary folder, which is what the next wait looks for.
    const pid_t child = start({"code", "-", "-o", dir.file("page.htm")}, from_pipe);
    const int writer = open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a line\n", 7), 7);
    EXPECT_TRUE(temporary_file_appears(scratch.path(), "stdin"));
    kill(child, SIGTERM);
    EXPECT_EQ(finish(child).status, 128 + SIGTERM);
    close(writer);
    EXPECT_TRUE(fs::is_empty(scratch.path()));
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt"}));

    const std::string second_pipe = dir.file("slow2.txt");
    ASSERT_EQ(mkfifo(second_pipe.c_str(), 0600), 0);
    const pid_t several = start({"text", pipe, second_pipe, "-j", "2"});
    // writer_of() is used because a plain open would wait forever if the run read its inputs one
    // after the other; this way such a run gives -1 and a clear failure.
    const int first_writer = writer_of(pipe);
    const int second_writer = writer_of(second_pipe);
    ASSERT_GE(first_writer, 0);
    ASSERT_GE(second_writer, 0) << "both pipes are read at once";
    ASSERT_EQ(write(first_writer, "a line\n", 7), 7);
    ASSERT_EQ(write(second_writer, "a line\n", 7), 7);
    // Both pages have to be under way when the signal arrives, so that the clean-up has more than
    // one folder or file to deal with.
    EXPECT_TRUE(temporary_file_appears(dir.path(), "slow.htm"));
    EXPECT_TRUE(temporary_file_appears(dir.path(), "slow2.htm"));
    kill(several, SIGINT);
    EXPECT_EQ(finish(several).status, 128 + SIGINT);
    close(first_writer);
    close(second_writer);
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt", "slow2.txt"}));
}

// Every signal whose default action ends a run removes its temporary folder,
// sent while the run waits for its input. SIGXFSZ is ignored, so that a
// write past a file size limit fails as on a full disk: the run goes on.
TEST_F(Cli, EverySignalThatEndsARunLeavesNoTemporaryFolder)
{
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const int signal :
         {SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGRTMIN, SIGXFSZ}) {
        const pid_t child = start({"text", pipe, "-o", dir.file("page.htm")});
        const int writer = open(pipe.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(write(writer, "a line\n", 7), 7);
        EXPECT_TRUE(temporary_file_appears(dir.path(), "page.htm")) << strsignal(signal);
        kill(child, signal);
        // Closed before finish() in this test, because the run that ignores SIGXFSZ needs the end
        // of its input to complete. For the other signals the order does not matter, as they were
        // sent already.
        close(writer);
        if (signal == SIGXFSZ) {
            EXPECT_EQ(finish(child).status, 0);
            // This run succeeded and left its page; taking it away makes the list below the same
            // for all the signals.
            EXPECT_TRUE(fs::remove(dir.file("page.htm")));
        } else {
            EXPECT_EQ(finish(child).status, 128 + signal) << strsignal(signal);
        }
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt"})) << strsignal(signal);
    }
}

// A run writing into a folder removes the temporary folders that killed runs
// left there (a page begun and a lock nobody holds, or nothing yet), in the
// temporary folder too. It never removes one whose lock is held, as a
// running velmora holds its own, nor one that holds what a run never leaves
// (no lock file, a lock file without velmora's line, a folder), nor a page
// of such a name.
TEST_F(Cli, LeftoverTemporaryFoldersAreRemovedAndLiveOnesKept)
{
    const std::string input = dir.write("a.txt", "A\n");
    // Builds a folder as a killed run would leave it, open to its owner alone. Names that begin
    // with .lock get the lock text, others the beginning of a page that breaks off. A test passes
    // another text to make a lock file that velmora did not write.
    const auto make_folder = [](const fs::path& folder, const std::vector<std::string>& files,
                                const std::string& lock_text = "velmora temporary folder, layout 1\n") {
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
        for (const std::string& file : files)
            velmora::test::write_file(folder / file, file.starts_with(".lock") ? lock_text : "<html>\r\n<he");
    };
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // This run waits on its FIFO for most of the test and holds the lock of its folder itself, so
    // it stands for a real running velmora beside the folders built by hand.
    const pid_t live = start({"text", pipe, "-o", dir.file("live.htm")});
    const int writer = open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a line\n", 7), 7);
    ASSERT_TRUE(temporary_file_appears(dir.path(), "live.htm"));
    // A run killed where it cannot clean up leaves a folder of its own making.
    const std::string killed_pipe = dir.file("killed.txt");
    ASSERT_EQ(mkfifo(killed_pipe.c_str(), 0600), 0);
    const pid_t killed = start({"text", killed_pipe, "-o", dir.file("killed.htm")});
    const int killed_writer = writer_of(killed_pipe);
    ASSERT_GE(killed_writer, 0);
    ASSERT_EQ(write(killed_writer, "a line\n", 7), 7);
    ASSERT_TRUE(temporary_file_appears(dir.path(), "killed.htm"));
    // SIGKILL cannot be caught, so the run has no chance to remove its folder; a later run has to
    // do it.
    kill(killed, SIGKILL);
    EXPECT_EQ(finish(killed).status, 128 + SIGKILL);
    close(killed_writer);
    // The FIFO is taken away so that the final list contains just what matters to the clean-up.
    fs::remove(killed_pipe);

    // Three folders that have to go: one with a page begun and a free lock, one with nothing in
    // it, and one in the temporary folder with two lock names.
    make_folder(dir.path() / ".velmora-Stale1", {".lock", "a.htm"});
    make_folder(dir.path() / ".velmora-Empty1", {});
    make_folder(scratch.path() / ".velmora-Stale2", {".lock-", ".lock"});
    make_folder(dir.path() / ".velmora-Held01", {".lock", "b.htm"});
    // The test takes the lock itself and keeps it until the end. O_CLOEXEC matters, because a
    // flock() belongs to the open file and would be shared by velmora if the descriptor went
    // through the exec.
    const int held = open(dir.file(".velmora-Held01/.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // The folders from here on have to stay: no lock file, a subfolder, an empty lock file, and a
    // lock text that lacks just its line break. The last one shows that the text has to match to
    // the final byte.
    make_folder(dir.path() / ".velmora-Mine01", {"notes.txt"});
    make_folder(dir.path() / ".velmora-Other1", {".lock"});
    fs::create_directory(dir.path() / ".velmora-Other1/sub");
    make_folder(dir.path() / ".velmora-User01", {".lock", "notes.txt"}, "");
    make_folder(dir.path() / ".velmora-User02", {".lock", "notes.txt"}, "velmora temporary folder, layout 1");
    // A regular file whose name looks like a temporary folder's; the clean-up must not go by the
    // name alone.
    dir.write(".velmora-Page01", "a page of that name");

    Start elsewhere;
    // Sends the lines of the two runs below to a file of their own, so they do not mix with the
    // log that the live run has open.
    elsewhere.standard_output = logs.write("other.log", "");
    EXPECT_EQ(velmora({"text", input}, elsewhere).status, 0);
    EXPECT_EQ(velmora({"text", input, "-o", "-"}, elsewhere).status, 0) << "its page goes through the temporary folder";
    EXPECT_TRUE(temporary_file_appears(dir.path(), "live.htm")) << "the live run's folder is kept";
    // Ends the live run's input, so it can finish its page and remove its own folder after the
    // others have been through the clean-up.
    close(writer);
    EXPECT_EQ(finish(live).status, 0);
    close(held);

    // The folder of the killed run, Stale1 and Empty1 are gone from the list, and so is the live
    // run's, which finished. What remains hidden are the five folders that had to stay and the
    // page of such a name.
    EXPECT_EQ(files_in_dir(),
              (std::vector<std::string>{".velmora-Held01", ".velmora-Mine01", ".velmora-Other1", ".velmora-Page01",
                                        ".velmora-User01", ".velmora-User02", "a.htm", "a.txt", "live.htm",
                                        "slow.txt"}));
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// The kind of every file under a folder, none of them opened.
std::map<std::string, fs::file_type> kinds_in(const fs::path& folder)
{
    // symlink_status() reports a link as a link and opens nothing, so folders with a FIFO, a
    // socket or a device can be compared before and after a run without waiting on them.
    std::map<std::string, fs::file_type> kinds;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        kinds[fs::relative(entry.path(), folder).string()] = entry.symlink_status().type();
    return kinds;
}

bool make_socket(const std::string& path)
{
    // Zeroed first, so the path copied in below is followed by a null byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the field would leave no room for that null byte, so it is turned down. A
    // deep temporary folder could cause this, and the test then stops at its assertion.
    if (path.size() >= sizeof address.sun_path) return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding is what creates the socket file, and closing the descriptor does not remove it, so
    // the name stays for the run to meet.
    const bool bound = bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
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
    // Making a device needs rights an ordinary user lacks. When the call fails the case is left
    // out, and the rest of the test is unchanged.
    if (mknod(dir.file("block").c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0)
        refused.push_back({"block", "a block device"});
    const auto before = kinds_in(dir.path());
    for (const Case& c : refused) {
        // --force permits replacing a page and nothing more, so the refusal has to be the same
        // with and without it.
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

    for (const bool force : {false, true}) {
        // /dev/null exists already and is still accepted without --force, since writing into it
        // replaces nothing.
        std::vector<std::string> args = {"text", input, "-o", "/dev/null"};
        if (force) args.push_back("--force");
        const Outcome run = velmora(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, input + " -> /dev/null: Conversion successful.\n");
        EXPECT_EQ(run.err, "");
    }
    struct stat null {};
    // Looks at the device itself afterwards: a run that moved its page over the name, which root
    // could do, would have turned it into a regular file.
    ASSERT_EQ(stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));

    for (const std::string output : {"fifo", "link-to-fifo"}) {
        // Started without waiting, because a FIFO has to have a reader before the run can write to
        // it, and the test is that reader on the next line. Reading ends when the run closes its
        // end; finish() comes after, as a run still writing would not exit.
        const pid_t child = start({"text", input, "-o", dir.file(output), "--force"});
        const std::string page = read_file(dir.file("fifo"));
        const Outcome run = finish(child);
        EXPECT_EQ(run.status, 0) << run.err;
        // The title follows the name the user gave, so the page written through the link is called
        // link-to-fifo although the bytes come out of fifo.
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
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string other = dir.write("other.txt", "other run\n");
    const std::string output = dir.file("o.htm");
    Start elsewhere;
    elsewhere.standard_output = logs.write("other.log", "");
    const std::string skipped = "Output file exists; skipped (use --force to replace it).";
    struct Case {
        std::string what;
        bool force;
        // Puts something at the output's name while the run is held waiting for its input, after
        // the first check of the output and before the move.
        std::function<void()> appear;
        std::string sentence;
    };
    // The first two cases go without --force, where whatever appeared has to be kept. The last two
    // use it, where a new ordinary page could be replaced but a read-only file or a FIFO may not.
    for (const Case& c : std::vector<Case>{
             {"a file the user writes", false, [&] { velmora::test::write_file(output, "PRECIOUS"); }, skipped},
             {"the page of another run", false, [&] { velmora({"text", other, "-o", output}, elsewhere); }, skipped},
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
        const int writer = open(pipe.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(write(writer, "new\n", 4), 4);
        // Once the page exists under its temporary name, the run has passed its first look at the
        // output, so what appears next can be found only by the second look.
        ASSERT_TRUE(temporary_file_appears(dir.path(), "o.htm"));
        c.appear();
        const auto appeared = kinds_in(dir.path());
        // A FIFO is not read, as that would wait for a writer; its kind, recorded just above, is
        // all there is to compare.
        const std::string bytes = fs::is_regular_file(output) ? read_file(output) : "";
        // The end of the input lets the conversion finish and reach the move, where the second
        // check takes place.
        close(writer);
        const Outcome run = finish(child);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, "velmora: " + pipe + " -> " + output + ": " + c.sentence + "\n");
        EXPECT_EQ(fs::symlink_status(output).type(), appeared.at("o.htm")) << c.what;
        if (fs::is_regular_file(output)) {
            EXPECT_EQ(read_file(output), bytes) << c.what;
        }
        // Clears the name for the next case; the list that follows shows that the run removed its
        // temporary folder after being refused.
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
    // 02640 has the set-group-ID bit, which comes back unchanged. 04750 has the set-user-ID bit
    // and has to come back as 0750: the new content was not what its owner gave that right to.
    for (const Case& c : {Case{02640, 02640}, Case{04750, 0750}}) {
        velmora::test::write_file(output, "old");
        if (geteuid() == 0) {
            ASSERT_EQ(chown(output.c_str(), 65534, 65534), 0) << "nobody's";
        }
        // The mode is set after the owner, because changing the owner of a file can clear these
        // two bits.
        ASSERT_EQ(chmod(output.c_str(), c.before), 0);
        struct stat old {};
        ASSERT_EQ(stat(output.c_str(), &old), 0);
        const Outcome run = velmora({"text", input, "-o", output, "--force"});
        EXPECT_EQ(run.status, 0) << run.out;
        struct stat now {};
        ASSERT_EQ(stat(output.c_str(), &now), 0);
        EXPECT_NE(read_file(output).find("new\r\n"), std::string::npos);
        // The mask 07777 takes the permission bits and the special bits above them, and drops the
        // part of the mode that tells the kind of file.
        EXPECT_EQ(now.st_mode & 07777, c.after);
        EXPECT_EQ(now.st_uid, old.st_uid);
        EXPECT_EQ(now.st_gid, old.st_gid);
    }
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
        std::string standard_input;   // "" for /dev/null
        std::string standard_output;  // "" for the log
        std::string refusal;
    };
    // The clash can be an input on standard input, an output that is the input by way of "-" or
    // /dev/stdout, or merely the outcome lines going to a file that is read. In the fifth case no
    // page is asked for on standard output, yet the lines printed there would be added to the
    // input, hence the different sentence.
    for (const Case& c : std::vector<Case>{
             {{"text", "-", "-o", text, "--force"}, text, "",
              "- -> " + text + ": The output file is one of the files read (standard input)"},
             {{"text", text, "-o", "-"}, "", text,
              text + " -> -: The output file is one of the files read (" + text + ")"},
             {{"text", text, "-o", "/dev/stdout", "--force"}, "", text,
              text + " -> /dev/stdout: The output file is one of the files read (" + text + ")"},
             {{"code", "-", "-o", "-"}, text, text,
              "- -> -: The output file is one of the files read (standard input)"},
             {{"text", text, "--force"}, "", text, "Standard output is one of the files read (" + text + ")"},
             {{"text", text, "--force"}, "", page, text + " -> " + page + ": The output file is standard output"},
         }) {
        Start how;
        if (!c.standard_input.empty()) how.standard_input = c.standard_input;
        how.standard_output = c.standard_output;
        // The standard output of most of these runs is one of these files, opened for appending,
        // so a single line printed there would change the snapshot.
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
        // The refusal cannot be read anywhere in these cases, so the status is the only sign of
        // it, and the snapshot proves that the file got no message.
        EXPECT_EQ(velmora(args, how).status, 2) << error_file;
        EXPECT_EQ(snapshot(dir.path()), before) << error_file;
    }

    Start appending;
    // A file that is neither read nor written otherwise may be standard output, and what it held
    // stays ahead of the page. The page itself begins with an empty line, which explains the break
    // before <html>.
    appending.standard_output = dir.write("log.txt", "before\n");
    const Outcome run = velmora({"text", text, "-o", "-"}, appending);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string log = read_file(dir.file("log.txt"));
    EXPECT_TRUE(log.starts_with("before\n\r\n<html>")) << log;
    EXPECT_NE(log.find("text\r\n"), std::string::npos);
}

// Outcome lines that cannot be written fail the run, as coreutils do; the
// page, which is whole, stays.
TEST_F(Cli, OutcomeLinesThatCannotBeWrittenFailTheRun)
{
    const std::string input = dir.write("a.txt", "A\n");
    Start full;
    // Writes to /dev/full fail with "No space left on device", while opening it succeeds, so the
    // failure shows only when the lines are really sent out. The page goes to its own file and is
    // not touched by this.
    full.standard_output = "/dev/full";
    Outcome run = velmora({"text", input}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: Could not write to standard output.\n");
    EXPECT_TRUE(read_file(dir.file("a.htm")).ends_with("</html>\r\n\r\n"));

    // The help is output as well: a script that saves it to a full disk has to learn from the
    // status that it is incomplete.
    run = velmora({"--help"}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: Could not write to standard output.\n");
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
             {"text", "-", "-o", dir.file("in.htm")},
             {"text", "-o", dir.file("in.htm")},  // none named: standard input
         }) {
        const Outcome run = velmora(args, closed_input);
        EXPECT_EQ(run.status, 1);
        // The reason is the one for a missing descriptor. Had /dev/null simply stood in for the
        // input, the run would have made an empty page and reported success.
        EXPECT_TRUE(run.err.ends_with(" (Bad file descriptor)\n")) << run.err;
    }

    Start all_closed;
    // With no stream left nothing can be printed, so the status and the files are all there is to
    // check. The good and the missing input still have to give 0 and 1.
    all_closed.closed = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    EXPECT_EQ(velmora({"text", input}, all_closed).status, 0);
    EXPECT_TRUE(read_file(dir.file("a.htm")).ends_with("</html>\r\n\r\n"));
    EXPECT_EQ(velmora({"text", dir.file("missing.txt")}, all_closed).status, 1);
    // in.htm is missing from this list, so the two runs with closed standard input left no page
    // either.
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.htm", "a.txt"}));
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// Failures around the move of a page into place, each made by strace
// failing one system call: a failed move keeps the old page; a folder that
// does not sync after the move fails the run, though the page stays; a
// temporary folder that cannot be removed after it is named on standard
// error while the run succeeds; a page on a read-only file system is said
// to be there.
TEST_F(Cli, FailuresAroundTheMoveIntoPlace)
{
    // Tracing is often forbidden, for instance in containers, and strace may not be installed. A
    // trial run decides, so the test is reported as skipped instead of failed.
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
    const std::string input = dir.write("a.txt", "A\n");
    const std::string output = dir.file("a.htm");
    const std::string line = "velmora: " + input + " -> " + output + ": ";
    struct Case {
        std::string injection;
        bool force;  // over an old page
        int status;
        std::string err;  // how standard error begins
        bool new_page;
    };
    // Without --force the move is expected to go through renameat2, and with it through rename, so
    // each case fails the call its route uses. In the fsync case when=2 lets the first sync pass
    // and fails the second, which comes after the move: the status is 1 although the new page is
    // in place. The rmdir case is the reverse, a status of 0 with a message.
    for (const Case& c : std::vector<Case>{
             {"renameat2:error=EIO", false, 1, line + "Could not write output file. (Input/output error)\n", false},
             {"rename:error=ENOSPC", true, 1, line + "Could not write output file. (No space left on device)\n", false},
             {"fsync:error=EIO:when=2", true, 1, line + "Could not write output file. (Input/output error)\n", true},
             {"rmdir:error=EBUSY", false, 0,
              line + "The page was written, but its temporary folder " + dir.path().string() + "/.velmora-", true},
             {"access:error=EROFS", true, 1, line + "Could not open output file. (Read-only file system)\n", false},
         }) {
        fs::remove(output);
        // The old page exists just in the cases that use --force, so the three possible ends can
        // be told apart below: the new page, the old one, or none.
        if (c.force) velmora::test::write_file(output, "old page");
        std::vector<std::string> args = {"text", input};
        if (c.force) args.push_back("--force");
        const Outcome run = velmora(args, under_strace(c.injection));
        EXPECT_EQ(run.status, c.status) << c.injection;
        EXPECT_TRUE(run.err.starts_with(c.err)) << c.injection << ": " << run.err;
        if (c.new_page) EXPECT_TRUE(read_file(output).ends_with("</html>\r\n\r\n")) << c.injection;
        else if (c.force) EXPECT_EQ(read_file(output), "old page") << c.injection;
        else EXPECT_FALSE(fs::exists(output)) << c.injection;
        // Only the folder that could not be removed stays, empty.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with(".velmora-")) {
                EXPECT_EQ(c.injection, "rmdir:error=EBUSY");
                EXPECT_TRUE(fs::is_empty(entry.path()));
                EXPECT_NE(run.err.find(entry.path().string() + " could not be removed; you may delete it. "
                                                               "(Device or resource busy)\n"),
                          std::string::npos)
                    << run.err;
                // Removed by the test so that the next case, which again expects no such folder,
                // starts clean.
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
        // The path limits the failure to seeks on this input. Seeks on other files neither fail
        // nor count, so when=1 hits the first one on the input whichever files the program opens
        // earlier.
        const Outcome run = velmora(command, under_strace("lseek:error=EIO:when=1", input));
        EXPECT_EQ(run.status, 1) << command[0];
        EXPECT_EQ(run.err, "velmora: " + input + " -> " + output + ": Could not read input file. (Input/output error)\n")
            << command[0];
        // A run that carried on from the middle would report success and leave a page without its
        // first lines, so the absence of the page matters as much as the message.
        EXPECT_FALSE(fs::exists(output)) << command[0];
    }
}

// A pipe whose ends close when it goes.
class Pipe {
public:
    Pipe()
    {
        // Close-on-exec keeps the ends from passing to velmora under their own numbers; start()
        // hands over the one it needs as a standard stream. Otherwise the run would hold the
        // writing end of its own input and wait forever for its end. When the call fails both ends
        // are -1, so closing does nothing and writing fails.
        if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
    }
    ~Pipe()
    {
        close_reading();
        close_writing();
    }
    // A copy would close the same two numbers a second time, perhaps after they had been given to
    // another file.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int reading() const { return ends_[0]; }
    int writing() const { return ends_[1]; }
    void close_reading() { close_end(0); }
    void close_writing() { close_end(1); }

private:
    void close_end(int end)
    {
        // An end that is closed becomes -1, so closing it again, as the destructor does after an
        // explicit close, has no effect. Without that the second close could hit an unrelated file
        // that had received the number since.
        if (ends_[end] >= 0) close(ends_[end]);
        ends_[end] = -1;
    }
    // Index 0 is the reading end and 1 the writing end, as pipe2() fills them in; -1 stands for
    // closed.
    int ends_[2];
};

// A write may take fewer bytes than offered, so the rest is offered again until none is left. An
// error or a write of nothing gives false, with part of the bytes possibly written. An empty text
// succeeds without a call.
bool write_all(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads until the end of the input, or until an error, which looks the same to the caller. On a
// pipe the end comes only when no process holds the writing end any more, so a test has to close
// its own copy before calling this.
std::string read_all(int file)
{
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

// A pipe on standard input is read as it comes, and a pipe on standard
// output takes the page as it is made: its first lines arrive while the
// input is still open, and nothing is in the temporary folder then. A pipe
// is read by the automatic rule as Windows-1252 on the C locale, and as
// UTF-8 on a UTF-8 locale, which needs no look-ahead either.
TEST_F(Cli, APipeToAPipeStreamsThePage)
{
    // The bytes C3 A9 are one é in UTF-8. Taken as Windows-1252 they are two characters, Ã and ©,
    // which is what the page on the C locale has to show.
    for (const auto& [locale, cafe] : std::vector<std::pair<std::string, std::string>>{
             {"C", "Caf&Atilde;&copy;"}, {"C.UTF-8", "Caf&eacute;"}}) {
        Pipe input;
        Pipe output;
        Start how;
        how.input_descriptor = input.reading();
        how.output_descriptor = output.writing();
        how.locale = locale;
        const pid_t child = start({"text", "-", "-o", "-"}, how);
        // The child has its own copies by now. If the test kept the writing end of the output,
        // reading the page to its end would not finish.
        input.close_reading();
        output.close_writing();

        std::atomic<bool> first_lines_read{false};
        // The text is about half a million bytes, far more than a pipe holds. Written from the
        // reading thread it would block both sides: the run waiting for room in its output, the
        // test waiting for room in its input. A second thread lets both directions move.
        std::thread writer([&] {
            std::string text = "Caf\xC3\xA9\n";
            for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + " of a long mail\n";
            write_all(input.writing(), text);
            // Waits while the flag is false, which keeps the input open until the first part of
            // the page has been seen. That is the proof that the page did not wait for the end of
            // its input.
            first_lines_read.wait(false);
            input.close_writing();
        });
        // Only a page that waits for the end of its input keeps this waiting.
        pollfd readable{output.reading(), POLLIN, 0};
        char first[4096];
        // If nothing arrives within 60 seconds the result is 0, the check further down fails, and
        // the test still goes on to release the writer.
        const ssize_t got = poll(&readable, 1, 60000) == 1 ? read(output.reading(), first, sizeof first) : 0;
        // Looked at before the writer is released, while the run still has its input open:
        // afterwards a temporary copy might already have been removed and would go unnoticed.
        const bool nothing_copied = fs::is_empty(scratch.path());
        // The value is set before the waiting thread is woken, since a woken thread looks at it
        // again and goes back to sleep if it is still false.
        first_lines_read = true;
        first_lines_read.notify_one();
        // A failed read gives -1, which would turn into a huge length, so it is raised to 0. The
        // rest of the page is read to its end before the thread is joined, as the thread may be
        // blocked until the run takes more input.
        const std::string page = std::string(first, static_cast<std::size_t>(std::max<ssize_t>(got, 0))) +
                                 read_all(output.reading());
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

// What a pipe gives on each locale, and the pages of the text conversion as
// their readers expect them: the characters of the input, links escaped
// once, and a standard end after a custom header that closes only what the
// page opened. An empty CSV line is a row.
TEST_F(Cli, PipesFollowTheLocaleAndPagesHoldTheirInput)
{
    const std::string declared = "charset=utf-8";
    const std::string header = dir.write("head.htm", "<html><body>\n");
    struct Case {
        const char* name;
        std::string locale;
        std::vector<std::string> args;  // standard input to standard output
        std::string input;
        // Each text has to occur somewhere in the page, and each in absent must not; whole pages
        // are not compared, so unrelated parts may change.
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The same bytes C3 A9 are run on both locales, as in the streaming test. A stray E9, no valid
    // UTF-8, is still expected as é. The control character 01 becomes the replacement character in
    // a UTF-8 page and stays in a Windows-1252 one. In the links, & has to become &amp; once, so
    // &amp;amp; is the sign of escaping twice. The blank CSV line gives a row with &nbsp;, between
    // a and b.
    for (const Case& c : std::vector<Case>{
             {"UTF-8 table", "C.UTF-8", {"table", "--csv", "--wrapper", "--padding", "0"}, "caf\xC3\xA9\n",
              {declared, "<td>caf\xC3\xA9</td>"}, {}},
             {"Windows-1252 table", "C", {"table", "--csv", "--wrapper", "--padding", "0"}, "caf\xC3\xA9\n", {"<td>caf\xC3\xA9</td>"},
              {declared}},
             {"UTF-8 text, a stray byte", "C.UTF-8", {"text"}, "caf\xC3\xA9 \xE9\n",
              {declared, "caf&eacute; &eacute;\r\n"}, {}},
             {"Windows-1252 text", "C", {"text"}, "caf\xC3\xA9\n", {"caf&Atilde;&copy;\r\n"}, {declared}},
             {"Windows-1252 chosen", "C.UTF-8", {"text", "--encoding", "windows-1252"}, "caf\xC3\xA9\n",
              {"caf&Atilde;&copy;\r\n"}, {declared}},
             {"UTF-8 list", "C.UTF-8", {"list", "--wrapper"}, "\xE2\x9C\x93 done\n",
              {declared, "<li>\xE2\x9C\x93 done"}, {}},
             {"UTF-8 code", "C.UTF-8", {"code"}, "\xE2\x9C\x93 done\n", {declared, "\xE2\x9C\x93 done"}, {}},
             {"characters in UTF-8", "C.UTF-8", {"text"},
              "x \xC2\xBA \xC3\xAF \xE2\x80\xA6 \xE2\x80\x94 a--b y\x01z\n",
              {"x &ordm; &iuml; \xE2\x80\xA6 \xE2\x80\x94 a \xE2\x80\x94 b y\xEF\xBF\xBDz\r\n"}, {"&#151;", "\x01"}},
             {"characters in Windows-1252", "C", {"text"}, "x \xBA \xEF \x85 \x97 a--b y\x01z\n",
              {"x &ordm; &iuml; ... &#151; a &#151; b y\x01z\r\n"}, {}},
             {"links", "C", {"text"},
              "http://ex.com/p?q=1&r=2 x\nhttps://ex.com/p?q=1&r=2 y\nwww.ex.com/p?q=1&r=2 w\n"
              "see https://a.com/x and http://b.com/y\nsee www.c.com and ftp://d.com/z\n",
              {"<a href=\"http://ex.com/p?q=1&amp;r=2\">http://ex.com/p?q=1&amp;r=2</a> x",
               "<a href=\"https://ex.com/p?q=1&amp;r=2\">https://ex.com/p?q=1&amp;r=2</a> y",
               "<a href=\"http://www.ex.com/p?q=1&amp;r=2\">www.ex.com/p?q=1&amp;r=2</a> w",
               "see <a href=\"https://a.com/x\">https://a.com/x</a> and <a href=\"http://b.com/y\">http://b.com/y</a>",
               "see <a href=\"http://www.c.com\">www.c.com</a> and <a href=\"ftp://d.com/z\">ftp://d.com/z</a>"},
              {"&amp;amp;"}},
             {"custom header", "C.UTF-8", {"text", "--header", header}, "caf\xC3\xA9\n",
              {"<html><body>\r\n", "caf&eacute;\r\n\r\n</body>\r\n</html>\r\n\r\n"}, {"blockquote", declared}},
             {"empty CSV lines", "C", {"table", "--csv", "--padding", "0"}, "a\r\n\r\nb\r\n",
              {"<tr><td>a</td>\r\n</tr>\r\n<tr><td>&nbsp;</td>\r\n</tr>\r\n<tr><td>b</td>\r\n</tr>\r\n</table>"},
              {}},
         }) {
        Pipe pipe;
        // The input is put into the pipe before the run starts. That works because the texts are
        // short and fit into the pipe's buffer; a longer one would block here with nobody reading.
        ASSERT_TRUE(write_all(pipe.writing(), c.input));
        pipe.close_writing();
        Start how;
        how.input_descriptor = pipe.reading();
        how.locale = c.locale;
        std::vector<std::string> args = c.args;
        // Comes after the options of the case, so each command reads "-" and writes its page to
        // standard output, where finish() finds it in the log.
        args.insert(args.end(), {"-", "-o", "-"});
        const Outcome run = velmora(args, how);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        for (const std::string& text : c.present)
            EXPECT_NE(run.out.find(text), std::string::npos) << c.name << ": " << text << " in " << run.out;
        for (const std::string& text : c.absent)
            EXPECT_EQ(run.out.find(text), std::string::npos) << c.name << ": " << text << " in " << run.out;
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
    // The first number of the input, 12, becomes the start of an ordered list. That number goes
    // ahead of the items, which is the reason this kind of list needs a reading before the one
    // that writes it.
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
        // Opened afresh for each case, so that its position is 0 when the run starts. The pipe
        // case opens it too but hands over the pipe instead.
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
            // A descriptor passed on through fork and dup2 shares its position with this one. Had
            // the run read from it directly, the position would stand at the end of the file; 0
            // shows that the run used an opening of its own.
            EXPECT_EQ(lseek(file, 0, SEEK_CUR), 0) << "read in place";
        }
        close(file);
        fs::remove(output);
        // Holds for the pipe that is read twice too: its copy has to be gone when the run ends.
        EXPECT_TRUE(fs::is_empty(scratch.path())) << c.what;
    }
}

// The new page is a new file moved into place, so the old permissions have to be carried over to
// it on purpose; 0640 is used because it differs from what a fresh page usually gets.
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
    // A move needs write permission for the folder, not for the file it replaces, so the system
    // alone would let this page be overwritten. The command has to check for itself and keep it,
    // even under --force.
    fs::permissions(read_only, fs::perms::owner_read | fs::perms::group_read);
    run = velmora({"text", input, "-o", read_only, "--force"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + read_only + ": Could not open output file. (Permission denied)\n");
    EXPECT_EQ(read_file(read_only), "read-only page");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.htm", "a.txt", "b.htm"}));
}

// The output is the name that was given, and the page is moved over that name. The link turns into
// a regular file, and the file it pointed to, which the user did not name, keeps its content. This
// differs from a link that leads to a FIFO, which is written through.
TEST_F(Cli, ASymbolicLinkAsTheOutputIsReplacedAndItsTargetKept)
{
    const std::string input = dir.write("a.txt", "new\n");
    const std::string target = dir.write("target.htm", "target");
    const std::string link = dir.file("link.htm");
    fs::create_symlink(target, link);
    const Outcome run = velmora({"text", input, "-o", link, "--force"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_NE(read_file(link).find("new\r\n"), std::string::npos);
    EXPECT_EQ(read_file(target), "target");
}

// A big design for a page that passes the file size limit.
velmora::TableFile big_table()
{
    velmora::TableFile table;
    // Twenty by twenty cells of 40 letters make 16000 bytes of content alone, well above the limit
    // of 4096 bytes used with it. The saved design is large for the same reason and serves as a
    // slow first input as well.
    table.design.FitCellsToGrid(20, 20);
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 20; ++c) table.design.cell(r, c).Content = std::string(40, 'x');
    return table;
}

// A full disk, simulated by a file size limit: every write past it fails.
TEST_F(Cli, APageThatCannotBeWrittenWhollyIsAFailureAndTheOldPageStays)
{
    std::string text;
    // 400 lines of about 30 bytes make some 12000 bytes, so each converter's page passes 4096
    // bytes. The inputs are written by the test process, which has no such limit.
    for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + " of a text long enough\n";
    const std::string input = dir.write("big.txt", text);
    const std::string design = dir.write("big.tbl", velmora::table_file_text(big_table()));
    const std::string output = dir.file("out.htm");
    Start small_disk;
    small_disk.file_size_limit = 4096;
    // Besides the five converters the list has a template, made big by its header, and a blank
    // list with 999 items, so that pages built without an input meet the limit too.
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
        // The last two cases name the output themselves; a second one would be wrong usage and end
        // the run before it writes.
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

// The longest name a folder takes (255 bytes) is written; the temporary
// file's name does not add to it.
TEST_F(Cli, TheLongestValidNameIsWritten)
{
    // 251 letters and the four of ".txt" or ".htm" make 255. A temporary name built by adding to
    // the page's own would be too long, so the page has to be begun under a name that is no longer
    // than its final one.
    const std::string stem(251, 'n');
    const std::string input = dir.write(stem + ".txt", "A\n");
    Outcome run = velmora({"text", input});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(read_file(dir.file(stem + ".htm")).find("<title>" + stem + ".htm</title>"), std::string::npos);

    // One letter more makes 256 bytes, which the file system refuses; the message has to give that
    // reason and no other file may appear.
    const std::string too_long = dir.file(stem + "n.htm");
    run = velmora({"code", input, "-o", too_long});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velmora: " + input + " -> " + too_long + ": Could not open output file. (File name too long)\n");
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{stem + ".htm", stem + ".txt"}));
}

// A line break in a name would split the outcome line, and an escape character could recolour a
// terminal. Such a name is printed in quotes, with the break as \n and the escape as octal \033,
// whereas other tests show plain names without quotes. The file itself keeps its real name, as the
// last check shows.
TEST_F(Cli, NamesWithControlCharactersAreEscapedToKeepOneLinePerFile)
{
    const std::string input = dir.write("two\nlines.txt", "A\n");
    const std::string escape = dir.write("\x1b[31mred.txt", "A\n");
    const Outcome run = velmora({"text", input, escape});
    EXPECT_EQ(run.status, 0);
    const std::string folder = dir.path().string() + "/";
    EXPECT_EQ(run.out,
              "\"" + folder + "two\\nlines.txt\" -> \"" + folder + "two\\nlines.htm\": Conversion successful.\n\"" +
                  folder + "\\033[31mred.txt\" -> \"" + folder + "\\033[31mred.htm\": Conversion successful.\n");
    EXPECT_TRUE(fs::exists(dir.file("two\nlines.htm")));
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
    // A page made from standard input has no file name to show, so "stdin" stands in its title,
    // followed by the name of the output.
    EXPECT_NE(read_file(dir.file("mail.htm")).find("<title>stdin converted to mail.htm</title>"), std::string::npos);

    run = velmora({"tbl", dir.write("t.tbl", velmora::table_file_text(sample_table("x.htm"))), "-o", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The expected page comes from a design with no stored name, which shows that the name x.htm
    // reaches standard error and leaves no trace in the page.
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
    // A page for standard output is held back until it is whole, at least from a regular file as
    // here, so a refusal in the middle leaves standard output empty.
    run = velmora({"text", "-", "-o", "-"}, from_mail);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");

    // --out-dir needs a name to derive the page from and standard input has none. The request is
    // refused with a hint at -o.
    run = velmora({"text", "-", "--out-dir", dir.path().string()}, from_mail);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("use -o"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(scratch.path()));
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"mail.htm", "mail.txt", "t.tbl"}));
}

// Several files at once give the pages and the lines that one at a time
// gives, in the order of the files. The first file is the biggest, so later
// ones finish before it; in the middle one file fails and one page exists.
TEST_F(Cli, ManyFilesAtOnceGiveWhatOneAtATimeGives)
{
    std::string long_text;
    // About twenty thousand lines make the first input slow compared with the rest. If lines were
    // printed as soon as a file is done, the short ones would overtake it and the comparison below
    // would fail.
    for (int i = 0; i < 20000; ++i) long_text += "item " + std::to_string(i) + ", more--text\n";
    velmora::TableFile first_design = big_table();
    // A stored name for the first design adds a "designed for" line, so the lines about files are
    // checked for order too, not just the outcomes.
    first_design.output_file = "first.htm";
    const std::string design = velmora::table_file_text(sample_table("page.htm"));
    struct Case {
        std::string command;
        std::string extension;
        std::string first;                   // the first input
        std::string other;                   // every other input
        std::optional<std::string> failing;  // the sixth input, which fails; none: it is missing
    };
    for (const Case& c : std::vector<Case>{
             {"text", ".txt", long_text, "Subject: Hi\n\nSee you--soon.\n", "text\n<html>\n"},
             {"code", ".c", long_text, "if (a < b)\tx = 1;\n", std::nullopt},
             {"list", ".items", long_text, "milk\nbread\n", "\n\n"},
             {"table", ".csv", long_text, "a,1\nb,2\n", std::nullopt},
             {"tbl", ".tbl", velmora::table_file_text(first_design), design, design.substr(0, design.size() / 2)},
         }) {
        // A folder for each command keeps the inputs of one from being seen with another's pages.
        TempDir folder;
        std::vector<std::string> inputs;
        for (int i = 0; i < 12; ++i) {
            inputs.push_back((folder.path() / ("in" + std::to_string(i) + c.extension)).string());
            // The name stays in the list but no file is made, so the sixth input is a missing one
            // for the commands that have no content they would refuse.
            if (i == 5 && !c.failing) continue;
            velmora::test::write_file(inputs.back(), i == 0 ? c.first : i == 5 ? *c.failing : c.other);
        }
        const fs::path web = folder.path() / "web";
        Outcome one_at_a_time{};
        std::map<std::string, std::string> pages_one_at_a_time;
        // One job at a time has to come first, because its result is what the other two are
        // measured against. The value 0 is accepted as well and has to give the same.
        for (const std::string jobs : {"1", "4", "0"}) {
            fs::remove_all(web);
            fs::create_directory(web);
            // Without --force this page is skipped, which puts a third kind of outcome among the
            // successes and the failure.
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
                // Twelve inputs less the failing one and the skipped one make ten new pages; with
                // the old in7.htm that is eleven. A leftover temporary folder would raise the
                // number.
                EXPECT_EQ(pages.size(), 11u) << c.command << ": ten pages and the old one";
                EXPECT_EQ(pages.at("in7.htm"), "old");
                continue;
            }
            EXPECT_EQ(run.status, one_at_a_time.status) << c.command << " -j " << jobs;
            // Exact equality covers the order of the lines as well as their text, for standard
            // error in the same way.
            EXPECT_EQ(run.out, one_at_a_time.out) << c.command << " -j " << jobs;
            EXPECT_EQ(run.err, one_at_a_time.err) << c.command << " -j " << jobs;
            EXPECT_EQ(pages, pages_one_at_a_time) << c.command << " -j " << jobs;
        }
    }
}

// The help reads as terminal tools' does: the program's name only, options
// in groups with short value names, lines of at most 80 columns when
// standard output is no terminal.
TEST_F(Cli, HelpIsGroupedAndWrapped)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    for (const Case& c : std::vector<Case>{
             {{"--help"}, {"Usage: velmora [OPTION]... COMMAND", "Commands:", "  -V, --version"}},
             {{"text", "--help"}, {"Usage: velmora text [OPTION]... [INPUT]...\n", "Input:", "Output:", "Page:", "Run:",
                                   "  -o, --output FILE ", "      --out-dir DIR ", "  -j, --jobs N ", "(default: 1)"}},
             {{"table", "--help"}, {"Table layout:", "      --separator comma|semicolon|space|tab\n",
                                    "      --padding N ", "(default: 2)", "      --width N|N%|none "}},
             {{"template", "-h"}, {"Usage: velmora template [OPTION]... [OUTPUT]\n", "  -o, --output FILE "}},
         }) {
        const Outcome run = velmora(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0];
        for (const std::string& text : c.shown) EXPECT_NE(run.out.find(text), std::string::npos) << text << run.out;
        std::istringstream lines(run.out);
        // Standard output is a log file here, so the help cannot ask a terminal for its width and
        // has to keep to 80 columns by itself.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80U) << line;
        EXPECT_EQ(run.out.find(VELMORA_CLI), std::string::npos) << "the path of the program";
        EXPECT_EQ(run.out.find("TEXT:"), std::string::npos) << run.out;
    }
}

// Every message on standard error begins with the program's name: wrong
// usage too.
TEST_F(Cli, MessagesOnStandardErrorBeginWithTheProgramsName)
{
    // An unknown option, a value out of range, an unknown command and no command at all are
    // noticed at different stages of reading the arguments; the prefix has to be there whichever
    // stage complains.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"text", "--bogus"}, {"table", "a.csv", "--padding", "13"}, {"nonsense"}, {}}) {
        const Outcome run = velmora(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("velmora: ")) << run.err;
    }
}

// A missing --out-dir folder fails the run once, before any file, named.
TEST_F(Cli, AMissingOutputFolderIsReportedOnceBeforeAnyFile)
{
    const std::string a = dir.write("a.txt", "A\n");
    // The first folder does not exist; the second is the name of a regular file, which cannot take
    // pages either and gets the same message. The missing input would give a line of its own if
    // files were tried, so the single expected line proves that the folder is checked first.
    for (const std::string& folder : {dir.file("nowhere"), a}) {
        const Outcome run = velmora({"text", a, dir.file("missing.txt"), "--out-dir", folder});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmora: Output folder does not exist: " + folder + "\n");
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"a.txt"}));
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
    // Two names for one page are refused even with --force, and the list at the end shows that
    // neither was used: t.htm is from the first run and u.htm is absent.
    run = velmora({"template", page, "-o", dir.file("u.htm"), "--force"});
    EXPECT_EQ(run.status, 2);
    // With no name at all there is no default for a template, as there is no input to derive one
    // from, so the message asks for OUTPUT.
    run = velmora({"template", "--title", "T"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("OUTPUT"), std::string::npos) << run.err;
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"t.htm"}));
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
    // Started without waiting, since the test feeds the run piece by piece and looks at the page
    // between the pieces.
    const pid_t child = start({"text", "-", "-o", "-"}, how);
    input.close_reading();
    output.close_writing();

    std::string page;
    // Reads the page until it holds text; false when it does not come.
    const auto page_shows = [&](const std::string& text) {
        // Whatever has been read stays in page, so a text already received is found without
        // another read. Each wait lasts up to 60 seconds; a timeout, an error or the end of the
        // page gives false, so a page that is held back fails the check and does not hang the
        // test.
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
    // The input is still open here, so the note can arrive only if the run sends out what it has
    // while it waits for more.
    EXPECT_TRUE(page_shows("The first note.")) << page;
    // Sent after the first note was seen, which shows that the page goes on growing and was not
    // sent out just once at the beginning.
    ASSERT_TRUE(write_all(input.writing(), "The second note.\n\n"));
    EXPECT_TRUE(page_shows("The second note.")) << page;
    // Now the input ends, the run writes the end of the page and closes its output, and the
    // reading below comes to an end in turn.
    input.close_writing();
    page += read_all(output.reading());
    const Outcome run = finish(child);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(page.ends_with("</html>\r\n\r\n")) << page;
}

} // namespace
