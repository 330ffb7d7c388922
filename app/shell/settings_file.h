// The settings file velm.usr: the ten file names the user worked with last.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace velmora {

// In this order: input and output of tools 0 to 3, the output of tool 4 and
// the output of tool 5.
using RememberedFileNames = std::array<QString, 10>;

// The settings file's path: base_folder, folder_name and file_name. Creates
// the folder folder_name in base_folder when it is missing (only that level).
QString settings_file_path(const QString& base_folder, const QString& folder_name, const QString& file_name);

// The largest settings file read; a larger one is damaged.
inline constexpr std::int64_t most_settings_file_bytes = 1 << 20;

// Whether a settings file is there to be read: a regular file, also through
// a link, of at most most_settings_file_bytes. Anything else is ignored as
// damaged: a FIFO or a device would hold the window up for good, a huge
// file freeze it.
bool is_readable_settings_file(const QString& path);

// Writes a settings file whole: fill writes it under a new name in its
// folder, and it then reaches the disk and takes the file's place, its folder
// synced after. Nothing is written over what is not a regular file (a FIFO,
// a device), nor is it read. A failure (of fill too) leaves the earlier file
// as it was and no other. Returns whether the file was written.
bool write_settings_file(const QString& path, const std::function<bool(const QString& written)>& fill);

// Reads the names, one from each line, however long. Reading stops at the
// first line that is missing or holds no pair of quotes; the names not read
// stay empty, all of them when the file is not readable.
RememberedFileNames read_file_names(const QString& path);

// Writes the names, each trimmed of spaces and quoted on a line of its own,
// with write_settings_file. Returns whether they were written.
bool write_file_names(const QString& path, const RememberedFileNames& names);

} // namespace velmora
