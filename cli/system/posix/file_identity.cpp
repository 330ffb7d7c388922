/*
 * Turns what stat and fstat report into device and inode pairs, so that names and open descriptors
 * compare as files.
 */
#include "system/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::cli {

namespace {

FileIdentity identity(const struct stat& status) { return {status.st_dev, status.st_ino}; }

std::optional<FileIdentity> regular_file_on(int descriptor)
{
    struct stat status {};
    // A closed stream makes fstat fail and so counts as none.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return identity(status);
}

} // namespace

std::optional<FileIdentity> identity_of(const std::string& name)
{
    struct stat status {};
    // Folders and devices get an identity here too, unlike for the streams.
    if (::stat(name.c_str(), &status) != 0) return std::nullopt;
    return identity(status);
}

StreamFiles stream_files(bool reads_input)
{
    return {reads_input ? regular_file_on(STDIN_FILENO) : std::nullopt, regular_file_on(STDOUT_FILENO),
            regular_file_on(STDERR_FILENO)};
}

} // namespace velmora::cli
