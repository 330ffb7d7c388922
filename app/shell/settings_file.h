// The settings file velm.usr: the ten file names the user worked with last.
#pragma once

#include <QString>

#include <array>

namespace velmora {

// In this order: input and output of tools 0 to 3, the output of tool 4 and
// the output of tool 5.
using RememberedFileNames = std::array<QString, 10>;

// The settings file's path: base_folder, folder_name and file_name. Creates
// the folder folder_name in base_folder when it is missing (only that level).
QString settings_file_path(const QString& base_folder, const QString& folder_name, const QString& file_name);

// Reads the names, one from each line, however long. Reading stops at the
// first line that is missing or holds no pair of quotes; the names not read
// stay empty.
RememberedFileNames read_file_names(const QString& path);

// Writes the names, each trimmed of spaces and quoted on a line of its own.
// The file is replaced only once every write succeeded, so a failed write (a
// full disk) keeps the names written before and leaves no other file.
// Returns whether it was written.
bool write_file_names(const QString& path, const RememberedFileNames& names);

} // namespace velmora
