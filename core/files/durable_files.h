// Files that must reach the disk before a program says they were written: a
// page or a table file is synced before it takes its name, and its folder
// after, so that a power loss leaves the old file or the new one whole.
#pragma once

#include <cstdio>
#include <filesystem>

namespace velmora {

// Writes what the stream holds and makes the file's bytes reach the disk;
// false when either fails (a late write error shows here).
bool sync_file(std::FILE* file);

// Makes the file's bytes reach the disk; false when the file cannot be
// opened or synced.
bool sync_file(const std::filesystem::path& path);

// Makes a name just given in the folder reach the disk too, where the system
// can: a folder that cannot be read, a file system that cannot sync one, and
// Windows, which keeps names with the files, are passed over. false, with
// errno set, when the sync itself fails (the name may not last).
bool sync_folder(const std::filesystem::path& folder);

} // namespace velmora
