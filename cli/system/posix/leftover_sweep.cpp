#include "system/leftover_sweep.h"

#include "run/leftover_folders.h"
#include "run/temporary_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora::cli {

namespace {

// The names in a folder, but "." and ".."; none when it cannot be read.
std::vector<std::string> names_in(int folder)
{
    std::vector<std::string> names;
    const int listed = ::dup(folder);
    if (listed < 0) return names;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(entries);
    return names;
}

// The descriptors of a folder's files, each locked, closed when it goes.
class LockedFiles {
public:
    LockedFiles() = default;
    LockedFiles(const LockedFiles&) = delete;
    LockedFiles& operator=(const LockedFiles&) = delete;
    ~LockedFiles()
    {
        for (const int descriptor : descriptors_) ::close(descriptor);
    }

    // Opens and locks a plain file of the folder; false when it is something
    // else or someone holds its lock.
    bool lock(int folder, const std::string& name)
    {
        const int descriptor =
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0) return false;
        descriptors_.push_back(descriptor);
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
            ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
            return false;
        if (is_lock_file_name(name)) made_by_velmora_ = made_by_velmora_ || begins_with_lock_text(descriptor);
        return true;
    }

    // Whether a lock file among them holds what only velmora writes there.
    bool made_by_velmora() const { return made_by_velmora_; }

private:
    static bool begins_with_lock_text(int descriptor)
    {
        std::string text(lock_file_text.size(), '\0');
        return ::pread(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
               text == lock_file_text;
    }

    std::vector<int> descriptors_;
    bool made_by_velmora_ = false;
};

void remove_if_left_over(int parent, const std::string& name)
{
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    struct stat status {};
    const std::vector<std::string> names = names_in(folder);
    if (::fstat(folder, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700 &&
        holds_what_a_temporary_folder_holds(names)) {
        // The files are removed while their locks are held: a run that made
        // the folder and waits for its lock then finds its lock file gone.
        LockedFiles files;
        bool left_over = true;
        for (const std::string& file : names) left_over = left_over && files.lock(folder, file);
        if (left_over && (names.empty() || files.made_by_velmora())) {
            for (const std::string& file : names) ::unlinkat(folder, file.c_str(), 0);
            ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
        }
    }
    ::close(folder);
}

} // namespace

void remove_leftover_folders(const std::string& parent)
{
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    for (const std::string& name : names_in(folder))
        if (is_temporary_folder_name(name)) remove_if_left_over(folder, name);
    ::close(folder);
}

} // namespace velmora::cli
