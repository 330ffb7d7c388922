#include "system/read_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::cli {

int read_error(const std::string& path)
{
    // Not blocking: a FIFO without a writer must not hold the run up here.
    const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return errno;
    struct stat status {};
    const int error = ::fstat(opened, &status) == 0 && S_ISDIR(status.st_mode) ? EISDIR : 0;
    ::close(opened);
    return error;
}

} // namespace velmora::cli
