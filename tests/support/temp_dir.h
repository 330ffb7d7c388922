// A fresh folder for one test's files, removed afterwards, and small helpers
// to write and read whole files as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The full path of a file in the folder, as a string.
    std::string file(std::string_view name) const;
    // Writes a file in the folder and returns its full path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

// Text with every "\n" written as CR LF, as the converters write lines.
std::string crlf(std::string_view text);

} // namespace velmora::test
