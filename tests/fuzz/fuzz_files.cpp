#include "fuzz_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace velmora::fuzz {

namespace {

// One folder for the run's files, removed when the fuzzer ends.
struct Folder {
    Folder()
    {
        // In memory where the system has a memory file system: a run then
        // makes far more executions per second.
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string name = (base / "velmora-fuzz-XXXXXX").string();
        path = ::mkdtemp(name.data()) != nullptr ? name : std::string(".");
        input = path + "/input.txt";
        output = path + "/output.htm";
        missing = path + "/missing/file.htm";
    }
    ~Folder()
    {
        std::error_code error;
        if (path != ".") std::filesystem::remove_all(path, error);
    }
    std::string path;
    std::string input;
    std::string output;
    std::string missing;
};

Folder& folder()
{
    static Folder files;
    return files;
}

} // namespace

FuzzFiles::FuzzFiles(const std::uint8_t* data, std::size_t size, std::size_t option_bytes)
    : options_(data), option_count_(size < option_bytes ? size : option_bytes)
{
    std::FILE* file = std::fopen(folder().input.c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fwrite(data + option_count_, 1, size - option_count_, file);
    std::fclose(file);
}

std::uint8_t FuzzFiles::option(std::size_t index) const { return index < option_count_ ? options_[index] : 0; }

const std::string& FuzzFiles::input() const { return folder().input; }
const std::string& FuzzFiles::output() const { return folder().output; }
const std::string& FuzzFiles::missing() const { return folder().missing; }

} // namespace velmora::fuzz
