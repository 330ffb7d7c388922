/*
 * Asks the terminal driver for its column count, once isatty() has confirmed a terminal.
 */
#include "system/terminal_width.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace velmora::cli {

std::size_t terminal_width()
{
    winsize size{};
    if (::isatty(STDOUT_FILENO) == 0 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

} // namespace velmora::cli
