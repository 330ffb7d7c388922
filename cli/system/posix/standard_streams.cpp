/*
 * Finds out whether a conversion can reach standard input or output through its /dev name, and
 * otherwise carries the bytes through a file. The two direct_ functions look at the descriptor
 * with fstat(), then have opens_to() confirm that the name leads to that same file. An empty
 * result means the caller needs the copy functions, which both rest on copy_all().
 */
#include "system/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora::cli {

namespace {

bool copy_all(int from, int to)
{
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take less than it is given: after 4096 of 65536 bytes, the next call starts
        // at offset 4096 with 61440 left.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno != EINTR) return false;
            if (put > 0) done += put;
        }
    }
}

// Whether the descriptor is a pipe made by pipe(), not a named FIFO: opening
// a named FIFO again may wait for a writer or reader that has gone.
bool is_unnamed_pipe(int descriptor)
{
    char target[64];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    // readlink() adds no terminating zero, so the view takes its length from the result; a target
    // cut at 64 bytes still shows its prefix.
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with("pipe:");
}

// Whether name opens to the file the descriptor has open.
bool opens_to(const char* name, int flags, const struct stat& file)
{
    const int opened = ::open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) return false;
    struct stat status {};
    const bool same = ::fstat(opened, &status) == 0 && status.st_dev == file.st_dev && status.st_ino == file.st_ino;
    ::close(opened);
    return same;
}

} // namespace

std::string direct_standard_input(bool reads_twice)
{
    constexpr const char* name = "/dev/stdin";
    struct stat file {};
    if (::fstat(STDIN_FILENO, &file) != 0) return {};
    // A regular file must stand at offset 0, since opening it anew by name may start at the
    // beginning: with 100 bytes already consumed, those would be read again.
    const bool readable =
        S_ISREG(file.st_mode) ? ::lseek(STDIN_FILENO, 0, SEEK_CUR) == 0 : !reads_twice && is_unnamed_pipe(STDIN_FILENO);
    return readable && opens_to(name, O_RDONLY, file) ? name : "";
}

std::string direct_standard_output()
{
    constexpr const char* name = "/dev/stdout";
    struct stat file {};
    if (::fstat(STDOUT_FILENO, &file) != 0) return {};
    const bool streams = ::isatty(STDOUT_FILENO) || is_unnamed_pipe(STDOUT_FILENO);
    return streams && opens_to(name, O_WRONLY, file) ? name : "";
}

bool copy_standard_input_to(const std::string& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool copied = copy_all(STDIN_FILENO, file);
    // close() stands first so that it runs even after a failed copy; its own error also counts, as
    // a delayed write error can surface there.
    return ::close(file) == 0 && copied;
}

bool copy_to_standard_output(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool copied = copy_all(file, STDOUT_FILENO);
    ::close(file);
    return copied;
}

bool standard_input_is_terminal() { return ::isatty(STDIN_FILENO) != 0; }

std::string temporary_files_folder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? "/tmp" : folder.string();
}

} // namespace velmora::cli
