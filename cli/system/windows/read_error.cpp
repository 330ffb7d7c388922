/*
 * Finds the reason by trying to open the file for reading, and turns the Windows error into an
 * errno value.
 */
#include "system/read_error.h"

#include "encoding/native_names.h"
#include "system/windows/windows_errors.h"

#include <cerrno>

namespace velmora::cli {

int read_error(const std::string& path)
{
    const std::wstring name = native_path(path).native();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // Settled before the open, because CreateFileW without FILE_FLAG_BACKUP_SEMANTICS refuses a
    // folder as access denied.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return errno_of(GetLastError());
    CloseHandle(file);
    return 0;
}

} // namespace velmora::cli
