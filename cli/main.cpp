// velmora: the command-line front end of the Velmora conversions.
// Exit status: 0 when every file was converted, 1 when any was not, 2 for
// wrong usage.
#include "run_velmora.h"
#include "temporary_folder.h"

#include <csignal>

#if defined(_WIN32)
// Windows's command interpreters leave wildcards to the program: the C
// runtime expands "*.txt" as a POSIX shell would (not when it is quoted).
extern "C" {
int _dowildcard = -1;
}
#endif

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Past a file size limit a write then fails and is reported like a full
    // disk, rather than ending the program. Windows has no such limit.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    velmora::cli::remove_temporaries_on_signals();
    return velmora::cli::run_velmora(argc, argv);
}
