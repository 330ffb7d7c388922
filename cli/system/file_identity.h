// What makes two names one file on the disk, and which standard streams of
// a run are files.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::cli {

// A file on the disk: its device and inode on POSIX; on Windows its volume's
// serial number and its file index.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// The file the name leads to (through symbolic links), when it exists.
std::optional<FileIdentity> identity_of(const std::string& name);

// The standard streams of a run that are regular files, and so may be files
// the run names too; a pipe, a terminal or a console is none.
struct StreamFiles {
    std::optional<FileIdentity> input;  // only when the run reads standard input
    std::optional<FileIdentity> output; // a page or the outcome lines go there
    std::optional<FileIdentity> error;  // messages go there
};

// The run's standard streams; standard input counts when reads_input.
StreamFiles stream_files(bool reads_input);

} // namespace velmora::cli
