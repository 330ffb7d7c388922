#include "system/temporary_folder_system.h"

#include "encoding/native_names.h"
#include "system/windows/windows_errors.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <windows.h>

namespace velmora::cli {

namespace {

// Six characters for a folder's name, each of 36.
void fill_with_random_characters(std::string& folder)
{
    static constexpr char characters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}() ^ GetCurrentThreadId()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof characters - 2);
    std::generate(folder.end() - 6, folder.end(), [&] { return characters[pick(random)]; });
}

HANDLE handle_of(LockHandle held) { return reinterpret_cast<HANDLE>(held); }

// The console's Ctrl+C, Ctrl+Break, closing, logoff or shutdown: the folders
// go, then the default handler ends the program as it would have.
BOOL WINAPI end_on_console_event(DWORD)
{
    remove_live_folders();
    return FALSE;
}

} // namespace

EndingHeld::EndingHeld() = default;

EndingHeld::~EndingHeld() = default;

void wait_for_the_end()
{
    for (;;) Sleep(INFINITE);
}

// A run removing leftovers may remove the folder before its lock file is
// made; the folder is then made anew.
LockHandle make_locked_folder(std::string& folder, std::string& lock, std::string& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        fill_with_random_characters(folder);
        const std::wstring folder_name = native_path(folder).native();
        if (CreateDirectoryW(folder_name.c_str(), nullptr) == 0) {
            if (GetLastError() == ERROR_ALREADY_EXISTS) continue;
            set_errno_from_last_error();
            return no_lock;
        }
        SetFileAttributesW(folder_name.c_str(), FILE_ATTRIBUTE_HIDDEN);
        std::copy(folder.begin(), folder.end(), lock.begin());
        std::copy(folder.begin(), folder.end(), file.begin());
        // Open while the folder lives, sharing reading only: no other run
        // can delete it, nor open it to.
        const HANDLE held = CreateFileW(native_path(lock).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                        FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held != INVALID_HANDLE_VALUE) {
            DWORD put = 0;
            const auto size = static_cast<DWORD>(lock_file_text.size());
            const bool written = WriteFile(held, lock_file_text.data(), size, &put, nullptr) != 0;
            if (written && put == size) return reinterpret_cast<LockHandle>(held);
            errno = written ? ENOSPC : errno_of(GetLastError());
            FILE_DISPOSITION_INFO disposition{TRUE};
            SetFileInformationByHandle(held, FileDispositionInfo, &disposition, sizeof disposition);
            CloseHandle(held);
            RemoveDirectoryW(folder_name.c_str());
            return no_lock;
        }
        const DWORD error = GetLastError();
        RemoveDirectoryW(folder_name.c_str());
        if (error == ERROR_PATH_NOT_FOUND) continue;
        errno = errno_of(error);
        return no_lock;
    }
    errno = EEXIST;
    return no_lock;
}

// A page the conversion still holds open (the console's Ctrl+C came in the
// middle of it) cannot be deleted: then the lock file and the folder stay
// too, and a later run removes them as leftovers.
bool remove_locked_folder(const char* folder, const char* file, const char* lock, LockHandle held)
{
    static_cast<void>(lock); // deleted through its handle
    const bool file_gone = DeleteFileW(native_path(file).c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND;
    DWORD error = file_gone ? ERROR_SUCCESS : GetLastError();
    if (file_gone) {
        FILE_DISPOSITION_INFO disposition{TRUE};
        SetFileInformationByHandle(handle_of(held), FileDispositionInfo, &disposition, sizeof disposition);
    }
    CloseHandle(handle_of(held));
    if (file_gone && RemoveDirectoryW(native_path(folder).c_str()) == 0) error = GetLastError();
    errno = error == ERROR_SUCCESS ? 0 : errno_of(error);
    return error == ERROR_SUCCESS;
}

TemporaryFolder::Move move_file(const std::string& from, const std::string& to, bool replace)
{
    // Written through: the move has reached the disk when it returns.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(native_path(from).c_str(), native_path(to).c_str(), flags) != 0)
        return TemporaryFolder::Move::moved;
    const DWORD error = GetLastError();
    if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
        return TemporaryFolder::Move::target_exists;
    errno = errno_of(error);
    return TemporaryFolder::Move::failed;
}

void remove_temporaries_on_signals() { SetConsoleCtrlHandler(end_on_console_event, TRUE); }

} // namespace velmora::cli
