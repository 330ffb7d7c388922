// velmora: the command-line front end of the Velmora conversions.
// Exit status: 0 when every file was converted, 1 when any was not, 2 for
// wrong usage.
#include "run/temporary_folder.h"
#include "run_velmora.h"

#include <csignal>

#if !defined(_WIN32)
#  include <cerrno>
#  include <fcntl.h>
#  include <unistd.h>
#endif

#if defined(_WIN32)
// Windows's command interpreters leave wildcards to the program: the C
// runtime expands "*.txt" as a POSIX shell would (not when it is quoted).
extern "C" {
int _dowildcard = -1;
}
#else
// A closed standard descriptor would be taken by the next file opened (a
// lock file read as standard input, a page written by the outcome lines), so
// each gets /dev/null, as daemons and coreutils do. Standard input is opened
// for writing: reading "-" from a closed standard input fails instead of
// giving an empty page.
static void open_closed_standard_streams()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDWR);
        // Lowest free first, so it is this one; else nothing can be opened.
        if (opened != descriptor) ::_exit(2);
    }
}
#endif

int main(int argc, char** argv)
{
#if !defined(_WIN32)
    open_closed_standard_streams();
#endif
#ifdef SIGXFSZ
    // Past a file size limit a write then fails and is reported like a full
    // disk, rather than ending the program. Windows has no such limit.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    velmora::cli::remove_temporaries_on_signals();
    return velmora::cli::run_velmora(argc, argv);
}
