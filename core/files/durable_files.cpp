/*
 * Flushes files and folders to the disk with _commit on Windows and fsync elsewhere, reporting
 * failure as false.
 */
#include "files/durable_files.h"

#if defined(_WIN32)
#  include <io.h>
#else
#  include <cerrno>
#  include <fcntl.h>
#  include <unistd.h>
#endif

namespace velmora {

bool sync_file(std::FILE* file)
{
    // The stream's own buffer must be emptied first, since the system call below sees only bytes
    // already handed to the system.
    if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

bool sync_file(const std::filesystem::path& path)
{
#if defined(_WIN32)
    // _commit needs a handle open for writing; "rb+" gives one without truncating the file.
    std::FILE* file = _wfopen(path.c_str(), L"rb+");
    if (file == nullptr) return false;
    const bool synced = _commit(_fileno(file)) == 0;
    std::fclose(file);
    return synced;
#else
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = ::fsync(file) == 0;
    ::close(file);
    return synced;
#endif
}

bool sync_folder([[maybe_unused]] const std::filesystem::path& folder)
{
#if defined(_WIN32)
    return true;
#else
    const int opened = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return true;
    const bool synced = ::fsync(opened) == 0 || errno == EINVAL || errno == ENOTSUP;
    // close may change errno, which the caller reads after a failure.
    const int error = errno;
    ::close(opened);
    errno = error;
    return synced;
#endif
}

} // namespace velmora
