#include "system/existing_output.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::cli {

bool output_exists(const std::string& output)
{
    struct stat status {};
    return ::lstat(output.c_str(), &status) == 0;
}

std::optional<std::string> special_file_kind(const std::string& output)
{
    struct stat followed {};
    if (::stat(output.c_str(), &followed) != 0 || S_ISREG(followed.st_mode)) return std::nullopt;
    if (S_ISDIR(followed.st_mode)) return "a folder";
    if (S_ISFIFO(followed.st_mode)) return "a FIFO";
    if (S_ISSOCK(followed.st_mode)) return "a socket";
    if (S_ISCHR(followed.st_mode)) return "a character device";
    if (S_ISBLK(followed.st_mode)) return "a block device";
    return "a special file";
}

bool is_written_in_place(const std::string& output)
{
    struct stat followed {};
    return ::stat(output.c_str(), &followed) == 0 && (S_ISCHR(followed.st_mode) || S_ISFIFO(followed.st_mode));
}

int read_only_error(const std::string& output)
{
    struct stat status {};
    if (::lstat(output.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    if (::access(output.c_str(), W_OK) != 0) return errno == EROFS ? EROFS : EACCES;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? EACCES : 0;
}

// Root may set any owner; another user may give the page a group of its
// own. A change of owner clears the set-group-ID bit, so the mode comes
// after. The set-user-ID bit is not kept: the page is no program of that
// user's.
int keep_owner_and_mode(const std::string& page, const std::string& replaced)
{
    struct stat status {};
    if (::lstat(replaced.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    // Where neither may be set, the page keeps the process's own.
    [[maybe_unused]] const bool kept = ::chown(page.c_str(), status.st_uid, status.st_gid) == 0 ||
                                       ::chown(page.c_str(), static_cast<uid_t>(-1), status.st_gid) == 0;
    return ::chmod(page.c_str(), status.st_mode & (S_ISGID | 0777)) == 0 ? 0 : errno;
}

} // namespace velmora::cli
