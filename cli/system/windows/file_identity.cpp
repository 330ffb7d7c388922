#include "system/file_identity.h"

#include "encoding/native_names.h"

#include <windows.h>

namespace velmora::cli {

namespace {

// The file a handle has open: its volume's serial number and its index,
// when it is a file on a disk; with regular_only, not a folder either.
std::optional<FileIdentity> identity_on(HANDLE handle, bool regular_only)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || GetFileType(handle) != FILE_TYPE_DISK ||
        GetFileInformationByHandle(handle, &information) == 0)
        return std::nullopt;
    if (regular_only && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

} // namespace

std::optional<FileIdentity> identity_of(const std::string& name)
{
    // No access asked for, every sharing allowed: the file is only looked at.
    const HANDLE file =
        CreateFileW(native_path(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<FileIdentity> identity = identity_on(file, false);
    CloseHandle(file);
    return identity;
}

StreamFiles stream_files(bool reads_input)
{
    return {reads_input ? identity_on(GetStdHandle(STD_INPUT_HANDLE), true) : std::nullopt,
            identity_on(GetStdHandle(STD_OUTPUT_HANDLE), true), identity_on(GetStdHandle(STD_ERROR_HANDLE), true)};
}

} // namespace velmora::cli
