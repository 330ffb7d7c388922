// What stands at a page's output name before the page takes it, as the
// system tells: the checks of page_output.h.
#pragma once

#include <optional>
#include <string>

namespace velmora::cli {

// Whether anything is at the name, a broken symbolic link too.
bool output_exists(const std::string& output);

// What the name leads to (through symbolic links) when it exists and is not
// a regular file: "a folder", "a FIFO", "a device" and so on.
std::optional<std::string> special_file_kind(const std::string& output);

// Whether the name leads (through symbolic links) to a stream that takes the
// page as it is written, in place, as standard output does: a character
// device or a FIFO on POSIX (/dev/null, /dev/stdout, a named pipe). Windows
// devices are refused as outputs instead.
bool is_written_in_place(const std::string& output);

// Why the name, a regular file (not a link), may not be replaced, as an
// error number: nobody may write it, also a user who could override that
// (POSIX permission bits or access, the read-only attribute on Windows), or
// it is on a read-only file system (EROFS). 0 when it may be.
int read_only_error(const std::string& output);

// Gives the page what the regular file it replaces keeps on POSIX: its
// owner and group where the process may set them, then its permissions and
// set-group-ID bit. Windows pages take the folder's access rights as any new
// file does, so there nothing is copied. Returns 0, or the error number of a
// failure.
int keep_owner_and_mode(const std::string& page, const std::string& replaced);

} // namespace velmora::cli
