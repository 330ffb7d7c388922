// Fuzzes velmora's options and commands, run in this process as the program
// runs them. The input is the arguments, each ended by a NUL byte, up to the
// first empty one; the rest of the input is the file in.txt, which is also
// standard input, and its copy notes.txt (a second input, for runs of
// several files at once). Every argument is kept inside the run's folder: slashes are
// dropped and ".." is broken up, so a name can only name a file in the
// folder, which is the current folder during the run and is emptied before
// each run. Temporary files go there too (TMPDIR).
//
// The folder also holds a read-only page, locked.htm, that no run may change.
// Files may grow to 1 MB only, so that a run writing a larger page meets a
// failed write, as on a full disk. The limit holds for every file this
// process writes, so send libFuzzer's log through a pipe, not to a file.
//
// Checked after each run: the exit status is 0, 1 or 2; no temporary folder
// is left behind; a run refused as wrong usage (2) wrote nothing; and
// locked.htm is as it was.
#include "fuzz_files.h"
#include "run_velmora.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <streambuf>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Enough for several inputs with options; names a little past the longest
// file name the system takes.
constexpr std::size_t most_arguments = 40;
constexpr std::size_t longest_argument = 320;

// The argument as a name inside the current folder: no "/" and no "..".
std::string confined(std::string_view argument)
{
    std::string kept;
    for (const char c : argument.substr(0, longest_argument)) {
        if (c == '/') continue;
        kept += c == '.' && !kept.empty() && kept.back() == '.' ? '_' : c;
    }
    return kept;
}

struct Run {
    std::vector<std::string> arguments; // without the program's name
    std::string_view contents;          // of in.txt
};

Run split(std::string_view input)
{
    Run run;
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        if (end == 0) {
            run.contents = input.substr(1);
            break;
        }
        if (run.arguments.size() < most_arguments) run.arguments.push_back(confined(input.substr(0, end)));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return run;
}

// Swallows what the run prints to standard error; libFuzzer's own reports
// go to the file descriptor itself.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void open_as(const char* path, int flags, int descriptor)
{
    const int file = ::open(path, flags | O_CLOEXEC);
    if (file < 0 || ::dup2(file, descriptor) < 0) std::abort();
    ::close(file);
}

int velmora_in_folder(std::vector<std::string> arguments)
{
    static const int first_folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    arguments.insert(arguments.begin(), "velmora");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (first_folder < 0 || ::chdir(velmora::fuzz::folder().c_str()) != 0) std::abort();
    const int status = velmora::cli::run_velmora(static_cast<int>(arguments.size()), argv.data());
    if (::fchdir(first_folder) != 0) std::abort();
    return status;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "velmora in process: %s\n", what.c_str());
    std::abort();
}

constexpr const char* locked_name = "locked.htm";
constexpr std::string_view locked_contents = "<p>Read-only page</p>\n";

void make_locked_page()
{
    const std::string page = velmora::fuzz::write(locked_name, locked_contents);
    if (::chmod(page.c_str(), 0444) != 0) std::abort();
}

void check_locked_page()
{
    const std::string page = velmora::fuzz::path(locked_name);
    struct stat status {};
    if (::lstat(page.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & 0777) != 0444)
        fail("the read-only page was replaced or removed");
    std::ifstream file(page, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (contents != locked_contents) fail("the read-only page was written");
}

void check_after(int status)
{
    if (status < 0 || status > 2) fail("exit status " + std::to_string(status));
    for (const auto& entry : std::filesystem::directory_iterator(velmora::fuzz::folder())) {
        const std::string name = entry.path().filename().string();
        // A page may itself be named ".velmora-..."; only a folder is a
        // temporary one, as velmora never makes another folder.
        if (name.starts_with(".velmora-") && entry.is_directory() && !entry.is_symlink())
            fail("temporary folder " + name + " left behind");
        const bool given = name == "in.txt" || name == "notes.txt" || name == locked_name;
        if (status == 2 && !given) fail("wrong usage, yet " + name + " was written");
    }
    check_locked_page();
}

// libFuzzer writes the input of a crash or timeout relative to the current
// folder, which during a run is the fuzz folder; so its paths for them are
// made absolute (the current folder by default) before it reads its flags.
// It is also told to leave the file size signal alone, which this target
// ignores so that a write past the limit fails as on a full disk.
void adjust_flags(int& argc, char**& argv)
{
    static std::vector<std::string> flags(argv, argv + argc);
    static std::vector<char*> pointers;
    const std::string here = std::filesystem::current_path().string() + "/";
    bool prefix_given = false;
    for (std::string& flag : flags) {
        for (const std::string_view name : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (!flag.starts_with(name)) continue;
            prefix_given = prefix_given || name == "-artifact_prefix=";
            if (flag.size() == name.size() || flag[name.size()] != '/') flag.insert(name.size(), here);
        }
    }
    if (!prefix_given) flags.push_back("-artifact_prefix=" + here);
    flags.push_back("-handle_xfsz=0");
    for (std::string& flag : flags) pointers.push_back(flag.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(flags.size());
    argv = pointers.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    adjust_flags(*argc, *argv);
    // What velmora prints goes nowhere, so that it does not bury libFuzzer's
    // reports; pages for standard output go to /dev/null.
    static Discard discarded;
    std::cerr.rdbuf(&discarded);
    open_as("/dev/null", O_WRONLY, STDOUT_FILENO);
    ::setenv("TMPDIR", velmora::fuzz::folder().c_str(), 1);
    // A write past the limit then fails with EFBIG instead of a signal.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    if (::getrlimit(RLIMIT_FSIZE, &size) != 0) std::abort();
    size.rlim_cur = std::min<rlim_t>(size.rlim_max, 1 << 20);
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Run run = split(std::string_view(reinterpret_cast<const char*>(data), size));
    velmora::fuzz::empty_folder();
    const std::string input = velmora::fuzz::write("in.txt", run.contents);
    velmora::fuzz::write("notes.txt", run.contents);
    make_locked_page();
    open_as(input.c_str(), O_RDONLY, STDIN_FILENO);
    check_after(velmora_in_folder(run.arguments));
    return 0;
}
