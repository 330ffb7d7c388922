#include "system/existing_output.h"

#include "encoding/native_names.h"

#include <cerrno>
#include <windows.h>

namespace velmora::cli {

namespace {

DWORD attributes_of(const std::string& output) { return GetFileAttributesW(native_path(output).c_str()); }

} // namespace

bool output_exists(const std::string& output) { return attributes_of(output) != INVALID_FILE_ATTRIBUTES; }

std::optional<std::string> special_file_kind(const std::string& output)
{
    // Opened through links, without access: a device (NUL, CON, COM1) opens
    // as well as a file does.
    const HANDLE opened =
        CreateFileW(native_path(output).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        // A device that does not open without access (CON) is known by its
        // full path, which names it in the device space.
        std::wstring full(MAX_PATH, L'\0');
        const DWORD length = GetFullPathNameW(native_path(output).c_str(), MAX_PATH, full.data(), nullptr);
        if (length > 0 && length < MAX_PATH && full.starts_with(L"\\\\.\\")) return "a device";
        const DWORD attributes = attributes_of(output);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "a folder";
        return std::nullopt;
    }
    std::optional<std::string> kind;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(opened) != FILE_TYPE_DISK)
        kind = "a device";
    else if (GetFileInformationByHandle(opened, &information) != 0 &&
             (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        kind = "a folder";
    CloseHandle(opened);
    return kind;
}

bool is_written_in_place(const std::string&) { return false; }

int read_only_error(const std::string& output)
{
    const DWORD attributes = attributes_of(output);
    const bool read_only = attributes != INVALID_FILE_ATTRIBUTES &&
                           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
                           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return read_only ? EACCES : 0;
}

int keep_owner_and_mode(const std::string&, const std::string&) { return 0; }

} // namespace velmora::cli
