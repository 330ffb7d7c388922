/*
 * Copies bytes between the standard streams and named files with one read and write loop on raw
 * descriptors, past any iostream buffer.
 */
#include "standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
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
        // A write may take less than it was given: after 4096 of 65536 bytes the next starts at
        // 4096. EINTR repeats it.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno != EINTR) return false;
            if (put > 0) done += put;
        }
    }
}

} // namespace

bool copy_standard_input_to(const std::string& path)
{
    // O_EXCL fails on an existing name, even a broken symbolic link, so nothing is overwritten.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool copied = copy_all(STDIN_FILENO, file);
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

std::string temporary_files_folder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    // The fallback serves when, for instance, TMPDIR names no folder.
    return error ? "/tmp" : folder.string();
}

} // namespace velmora::cli
