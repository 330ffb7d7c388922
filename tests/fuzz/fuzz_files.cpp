/*
 * Gives the fuzz targets one temporary folder and picks the arguments of their calls. The folder
 * is made on first use and shared by every path built here, so a file stays from one run to the
 * next until it is overwritten or the folder is emptied. The pickers draw from the target's
 * FuzzedDataProvider, so the order of the calls decides which bytes each one gets.
 */
#include "fuzz_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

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
        // mkdtemp replaces the X's in place, so name holds the real path only after this call.
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        path = name;
    }
    ~Folder()
    {
        // With an error code remove_all reports a failure there instead of throwing, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string path;
};

} // namespace

const std::string& folder()
{
    static const Folder files;
    return files.path;
}

void empty_folder()
{
    // Listed first, then removed: removing while listing may skip entries.
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder(), error), end; !error && entry != end;
         entry.increment(error))
        entries.push_back(entry->path());
    for (const std::filesystem::path& entry : entries) std::filesystem::remove_all(entry, error);
}

std::string path(const char* name) { return folder() + "/" + name; }

std::string write(const char* name, std::string_view bytes)
{
    const std::string file_path = path(name);
    // "wb" drops what an earlier run left in the file. fopen makes no folders, so a name with a
    // subfolder needs that folder to exist already.
    std::FILE* file = std::fopen(file_path.c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return file_path;
}

std::string missing() { return folder() + "/missing/file.txt"; }

std::string colour(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return "";
    case 1: return "#12AB9F";
    case 2: return "#" + in.ConsumeBytesAsString(6);
    default: return in.ConsumeRandomLengthString(12);
    }
}

std::string extra_file(FuzzedDataProvider& in, const char* name, const std::string& input)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return "";
    case 1: return missing();
    case 2: return write(name, in.ConsumeRandomLengthString(512));
    default: return input;
    }
}

std::string output(FuzzedDataProvider& in, const std::string& input)
{
    // Once the input is used up, the provider returns the lowest value, so the output is then the
    // input file itself.
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: return input;
    case 1: return missing();
    case 2: return "";
    default: return path("output.htm");
    }
}

std::int32_t number(FuzzedDataProvider& in, std::int32_t low, std::int32_t high)
{
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: return in.ConsumeIntegral<std::int32_t>();
    // low and high must stay clear of the 32-bit limits, or this step overflows.
    case 1: return in.ConsumeBool() ? low - 1 : high + 1;
    default: return in.ConsumeIntegralInRange(low, high);
    }
}

std::int32_t count(FuzzedDataProvider& in, std::int32_t low, std::int32_t high)
{
    const std::int32_t value = number(in, low, high);
    // With high 999, 12345 becomes 999 + 2345 = 3344, and the result is at most 5998. Negative
    // values pass unchanged.
    return value > high ? high + value % 5000 : value;
}

} // namespace velmora::fuzz
