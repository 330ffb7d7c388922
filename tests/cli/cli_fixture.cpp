/*
 * Runs the command-line program as a child process under chosen conditions and gathers what it
 * leaves behind. Cli::start forks, sets up the child's streams, limits and environment and returns
 * at once; Cli::finish waits and reads the output from out.log and err.log. Every start empties
 * these two logs, so one child has to be finished before the next is started. The other functions
 * build tables to convert, record folders, wait for a running child to reach a certain point, and
 * move bytes through pipes.
 */
#include "cli_fixture.h"

#include "table/table_html_writer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::test {

namespace {

// A new pseudo-terminal's terminal end, or -1.
int open_terminal()
{
    // The controller stays open on success, since closing it would hang up the terminal end.
    const int controller = posix_openpt(O_RDWR | O_NOCTTY);
    if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) return -1;
    return open(ptsname(controller), O_RDWR | O_NOCTTY);
}

} // namespace

pid_t Cli::start(const std::vector<std::string>& args, const Start& how)
{
    std::vector<std::string> words = how.under;
    words.push_back(VELMORA_CLI);
    words.insert(words.end(), args.begin(), args.end());
    // Points into the strings of words, which must not change from here on; execvp needs the null
    // at the end.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = logs.file("out.log");
    const std::string err = logs.file("err.log");

    const std::string temporary = scratch.path().string();

    const pid_t child = fork();
    if (child != 0) return child;
    const int in_file = how.terminal_input          ? open_terminal()
                        : how.input_descriptor >= 0 ? how.input_descriptor
                                                    : open(how.standard_input.c_str(), O_RDONLY);
    // Opened even when the output goes elsewhere, so that finish() reads an empty log and not the
    // previous run's. A standard_output path wins over a descriptor and, without O_CREAT, must
    // already exist.
    int out_file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (how.output_descriptor >= 0) out_file = how.output_descriptor;
    if (!how.standard_output.empty()) out_file = open(how.standard_output.c_str(), O_WRONLY | O_APPEND);
    int err_file = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!how.standard_error.empty()) err_file = open(how.standard_error.c_str(), O_WRONLY | O_APPEND);
    if (in_file < 0 || out_file < 0 || err_file < 0) _exit(127);
    dup2(in_file, STDIN_FILENO);
    dup2(out_file, STDOUT_FILENO);
    dup2(err_file, STDERR_FILENO);
    // Comes after the dup2 calls, which would otherwise open a closed standard stream again.
    for (const int descriptor : how.closed) close(descriptor);
    const rlimit limit{how.file_size_limit, how.file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
    const rlimit no_core_files{0, 0};
    setrlimit(RLIMIT_CORE, &no_core_files);
    // With the signal ignored, which lasts through exec, a write beyond the size limit fails with
    // an error instead of killing the program.
    signal(SIGXFSZ, SIG_IGN);
    setenv("TMPDIR", temporary.c_str(), 1);
    setenv("LC_ALL", how.locale.c_str(), 1);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails; _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(127);
}

Outcome Cli::finish(pid_t child)
{
    int raw = 0;
    waitpid(child, &raw, 0);
    // Death by a signal is reported as shells do: SIGKILL, number 9, gives 137.
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return {status, read_file(logs.file("out.log")), read_file(logs.file("err.log"))};
}

std::vector<std::string> Cli::files_in_dir() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    // Directory order is unspecified, so sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The link test must come first, because is_directory follows links and would record a
        // link to a folder as "/".
        files[name] = entry.is_symlink()     ? "-> " + fs::read_symlink(entry.path()).string()
                      : entry.is_directory() ? "/"
                                             : read_file(entry.path());
    }
    return files;
}

int writer_of(const std::string& pipe)
{
    for (int i = 0; i < 1000; ++i) {
        // Without blocking, opening a pipe for writing fails until someone has it open for
        // reading, so success shows that the reader is there. Gives up after about 10 seconds.
        const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) return writer;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

bool temporary_file_appears(const fs::path& folder, const std::string& name)
{
    for (int i = 0; i < 1000; ++i) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(".velmora-") && fs::exists(entry.path() / name))
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

velmora::TableFile sample_table(const std::string& designed_for)
{
    velmora::TableFile table;
    table.design.FitCellsToGrid(2, 3);
    table.design.change_span(1, 2, 2, 1);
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

// Uses the writer directly, so a comparison with it shows that the program passes the table on
// correctly, not that the HTML itself is right.
std::string expected_html(const velmora::TableFile& table) { return velmora::table_html(table.design, table.options); }

velmora::TableFile big_table()
{
    velmora::TableFile table;
    table.design.FitCellsToGrid(20, 20);
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 20; ++c) table.design.cell(r, c).Content = std::string(40, 'x');
    return table;
}

Pipe::Pipe()
{
    // O_CLOEXEC keeps stray copies of the ends out of started programs, where a writing end would
    // hold back the reader's end of file. The copies start() makes with dup2 do not inherit the
    // flag.
    if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
}

void Pipe::close_end(int end)
{
    if (ends_[end] >= 0) close(ends_[end]);
    ends_[end] = -1;
}

bool write_all(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A pipe may take only part of the bytes, so the rest is offered again.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string read_all(int file)
{
    std::string bytes;
    char buffer[1 << 16];
    // On a pipe this ends only once every writing end is closed, the caller's own included. An
    // error ends it too and returns what came before.
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

} // namespace velmora::test
