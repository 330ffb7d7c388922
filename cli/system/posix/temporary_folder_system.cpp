#include "system/temporary_folder_system.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora::cli {

namespace {

// The signals whose default action ends the program, but for the faults of
// the program itself.
const std::vector<int>& cleanup_signals()
{
    static const std::vector<int> signals = [] {
        std::vector<int> all = {SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE, SIGTERM, SIGUSR1, SIGUSR2,
                                SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO};
#ifdef SIGPWR
        all.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
        all.push_back(SIGSTKFLT);
#endif
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) all.push_back(signal);
        return all;
    }();
    return signals;
}

sigset_t cleanup_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : cleanup_signals()) sigaddset(&set, signal);
    return set;
}

void end_on_signal(int signal)
{
    remove_live_folders();
    struct sigaction end {};
    end.sa_handler = SIG_DFL;
    ::sigaction(signal, &end, nullptr);
    // Held back until the handler returns; then it ends the program.
    ::raise(signal);
}

// Renames from to to unless to exists. Where the file system cannot rename
// so, a hard link does the same; where it has neither, to is looked at just
// before a plain rename.
TemporaryFolder::Move move_without_replacing(const char* from, const char* to)
{
    using Move = TemporaryFolder::Move;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return Move::moved;
    if (errno == EEXIST) return Move::target_exists;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return Move::failed;
    if (::link(from, to) == 0) return Move::moved; // the temporary name goes with the folder
    if (errno == EEXIST) return Move::target_exists;
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return Move::failed;
    struct stat status {};
    if (::lstat(to, &status) == 0) return Move::target_exists;
    return ::rename(from, to) == 0 ? Move::moved : Move::failed;
}

} // namespace

// The handler never waits for a slot its own thread holds: a thread holds
// the cleanup signals back while it holds a slot.
EndingHeld::EndingHeld()
{
    static const sigset_t held = cleanup_signal_set();
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

EndingHeld::~EndingHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

// A thread that holds the cleanup signals back waits here while the signal
// handler, in another thread, removes the folders and ends the program.
void wait_for_the_end()
{
    for (;;) ::pause();
}

// A run removing leftovers may remove a folder whose lock is not taken yet;
// the lock file is then gone once the lock is had, and the folder is made
// anew.
LockHandle make_locked_folder(std::string& folder, std::string& lock, std::string& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::fill(folder.end() - 6, folder.end(), 'X');
        if (::mkdtemp(folder.data()) == nullptr) return no_lock;
        std::copy(folder.begin(), folder.end(), lock.begin());
        std::copy(folder.begin(), folder.end(), file.begin());
        const int descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            const int error = errno;
            ::rmdir(folder.c_str());
            if (error == ENOENT) continue;
            errno = error;
            return no_lock;
        }
        const ssize_t put = ::write(descriptor, lock_file_text.data(), lock_file_text.size());
        if (put != static_cast<ssize_t>(lock_file_text.size())) {
            const int error = put < 0 ? errno : ENOSPC;
            ::close(descriptor);
            ::unlink(lock.c_str());
            ::rmdir(folder.c_str());
            errno = error;
            return no_lock;
        }
        // Where the file system has no locks the folder stays unlocked; no
        // run can take its lock to remove it either.
        while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || status.st_nlink > 0) return descriptor;
        ::close(descriptor);
    }
    return no_lock;
}

bool remove_locked_folder(const char* folder, const char* file, const char* lock, LockHandle held)
{
    // The first failure is why the folder stays; the file may never have
    // been made, or already be moved out.
    int error = ::unlink(file) == 0 || errno == ENOENT ? 0 : errno;
    if (::unlink(lock) != 0 && error == 0) error = errno;
    const bool removed = ::rmdir(folder) == 0;
    if (!removed && error == 0) error = errno;
    ::close(static_cast<int>(held));
    errno = removed ? 0 : error;
    return removed;
}

TemporaryFolder::Move move_file(const std::string& from, const std::string& to, bool replace)
{
    if (!replace) return move_without_replacing(from.c_str(), to.c_str());
    return ::rename(from.c_str(), to.c_str()) == 0 ? TemporaryFolder::Move::moved : TemporaryFolder::Move::failed;
}

void remove_temporaries_on_signals()
{
    struct sigaction action {};
    action.sa_handler = end_on_signal;
    action.sa_mask = cleanup_signal_set();
    for (const int signal : cleanup_signals()) {
        // A signal the caller chose to ignore (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace velmora::cli
