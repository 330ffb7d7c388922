#include "system/leftover_sweep.h"

#include "encoding/native_names.h"
#include "run/leftover_folders.h"
#include "run/temporary_folder.h"

#include <filesystem>
#include <windows.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

// A folder's files, each opened alone with the right to delete it, closed
// when it goes. A live run holds its lock file open and shares no deletion,
// so its lock file does not open here.
class LockedFiles {
public:
    LockedFiles() = default;
    LockedFiles(const LockedFiles&) = delete;
    LockedFiles& operator=(const LockedFiles&) = delete;
    ~LockedFiles()
    {
        for (const HANDLE handle : handles_) CloseHandle(handle);
    }

    // Opens a plain file of the folder; false when it is something else
    // (a folder, a link) or someone has it open.
    bool lock(const fs::path& file)
    {
        const HANDLE handle =
            CreateFileW(file.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_READ_DATA, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
        handles_.push_back(handle);
        BY_HANDLE_FILE_INFORMATION information{};
        if (GetFileInformationByHandle(handle, &information) == 0 ||
            (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
            return false;
        if (is_lock_file_name(name_of(file.filename())))
            made_by_velmora_ = made_by_velmora_ || begins_with_lock_text(handle);
        return true;
    }

    // Whether a lock file among them holds what only velmora writes there.
    bool made_by_velmora() const { return made_by_velmora_; }

    // Every file goes once its handle is closed.
    void remove_all()
    {
        FILE_DISPOSITION_INFO disposition{TRUE};
        for (const HANDLE handle : handles_)
            SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    }

private:
    static bool begins_with_lock_text(HANDLE handle)
    {
        std::string text(lock_file_text.size(), '\0');
        DWORD got = 0;
        return ReadFile(handle, text.data(), static_cast<DWORD>(text.size()), &got, nullptr) != 0 &&
               got == text.size() && text == lock_file_text;
    }

    std::vector<HANDLE> handles_;
    bool made_by_velmora_ = false;
};

void remove_if_left_over(const fs::path& folder)
{
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return;
    std::error_code error;
    std::vector<std::string> names;
    std::vector<fs::path> files; // the lock file first
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = name_of(entry->path().filename());
        const bool lock = name == lock_file_name || name == other_lock_file_name;
        files.insert(lock ? files.begin() : files.end(), entry->path());
        names.push_back(std::move(name));
    }
    if (error || !holds_what_a_temporary_folder_holds(names)) return;
    // The lock file is opened first, so that the page of a live run is not
    // held even for a moment, which would fail the run's own move of it.
    {
        LockedFiles locked;
        for (const fs::path& file : files)
            if (!locked.lock(file)) return;
        if (!files.empty() && !locked.made_by_velmora()) return;
        locked.remove_all();
    }
    // Fails when a run has just made its lock file there.
    RemoveDirectoryW(folder.c_str());
}

} // namespace

void remove_leftover_folders(const std::string& parent)
{
    const fs::path folder = parent.empty() ? fs::path(L".") : native_path(parent);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (is_temporary_folder_name(name_of(entry->path().filename()))) remove_if_left_over(entry->path());
}

} // namespace velmora::cli
