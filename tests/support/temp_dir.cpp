/*
 * Keeps test files in per-object folders under the system's temporary directory and moves their
 * bytes in binary mode, so line endings stay as given.
 */
#include "temp_dir.h"

#include <atomic>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#  include <process.h>
#  define getpid _getpid
#else
#  include <unistd.h>
#endif

namespace velmora::test {

TempDir::TempDir()
{
    // The process id separates test programs running at once; the atomic counter separates folders
    // within one, even across threads.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a killed run may have left this folder behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string TempDir::file(std::string_view name) const { return (path_ / name).string(); }

std::string TempDir::write(std::string_view name, std::string_view bytes) const
{
    const std::string full = file(name);
    write_file(full, bytes);
    return full;
}

std::string read_file(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string crlf(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Existing CRs are not checked for, so CR LF becomes CR CR LF.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

} // namespace velmora::test
