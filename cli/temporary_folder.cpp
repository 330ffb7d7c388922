#include "temporary_folder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

// The folders that exist now, as the signal handler sees them. The handler
// may run in any thread while other threads go on, so a thread takes a slot
// before it changes the slot or the folder on disk, and hands it back free
// or live. The handler takes each live slot and never hands it back, so no
// thread frees a name the handler is reading.
enum SlotState : int { free_slot, taken, live };

struct Slot {
    std::atomic<int> state{free_slot};
    const char* folder = nullptr;  // written while taken, read while live
    const char* file = nullptr;
    const char* lock = nullptr;
};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler may use lock-free atomics only");

std::array<Slot, most_temporary_folders> slots;

// Set when a signal ends the program: from then on no folder is made.
std::atomic<bool> ending{false};

bool take(Slot& slot, int expected) { return slot.state.compare_exchange_strong(expected, taken); }

// For a thread that holds the cleanup signals back while the signal handler,
// in another thread, removes the folders and ends the program.
[[noreturn]] void wait_for_the_end()
{
    for (;;) ::pause();
}

void remove_live_folders(int signal)
{
    // A second signal, in another thread, leaves the work to the first.
    if (ending.exchange(true)) wait_for_the_end();
    for (Slot& slot : slots) {
        // Another thread holds a slot for a moment only, and gives it back
        // free or live.
        for (int state = slot.state.load(); state != free_slot; state = slot.state.load()) {
            if (state == live && take(slot, live)) {
                ::unlink(slot.file);
                ::unlink(slot.lock);
                ::rmdir(slot.folder);
                break;
            }
        }
    }
    struct sigaction end {};
    end.sa_handler = SIG_DFL;
    ::sigaction(signal, &end, nullptr);
    // Held back until the handler returns; then it ends the program.
    ::raise(signal);
}

// Holds back the cleanup signals in this thread while it holds a slot, so
// that the handler never waits for a slot its own thread holds.
class SignalsHeld {
public:
    SignalsHeld()
    {
        static const sigset_t held = cleanup_signal_set();
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// The name of the lock file beside a file of this name.
std::string lock_name_beside(const std::string& file_name)
{
    return std::string(file_name == lock_file_name ? other_lock_file_name : lock_file_name);
}

// Makes the folder from its template (ending in XXXXXX) and its lock file,
// and takes the lock. A run removing leftovers may remove a folder whose
// lock is not taken yet; the lock file is then gone once the lock is had,
// and the folder is made anew. lock and file begin with the template and
// get the folder's name too. Returns the lock's descriptor, or -1.
int make_locked_folder(std::string& folder, std::string& lock, std::string& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::fill(folder.end() - 6, folder.end(), 'X');
        if (::mkdtemp(folder.data()) == nullptr) return -1;
        std::copy(folder.begin(), folder.end(), lock.begin());
        std::copy(folder.begin(), folder.end(), file.begin());
        const int descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            const int error = errno;
            ::rmdir(folder.c_str());
            if (error == ENOENT) continue;
            errno = error;
            return -1;
        }
        // Where the file system has no locks the folder stays unlocked; no
        // run can take its lock to remove it either.
        while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || status.st_nlink > 0) return descriptor;
        ::close(descriptor);
    }
    return -1;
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
    if (::link(from, to) == 0) return Move::moved;  // the temporary name goes with the folder
    if (errno == EEXIST) return Move::target_exists;
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return Move::failed;
    struct stat status {};
    if (::lstat(to, &status) == 0) return Move::target_exists;
    return ::rename(from, to) == 0 ? Move::moved : Move::failed;
}

} // namespace

TemporaryFolder::TemporaryFolder(const std::string& parent, const std::string& file_name)
{
    // Every name is made before a slot is taken: nothing that could throw
    // happens while it is held.
    std::string folder = (std::filesystem::path(parent) / (std::string(temporary_folder_prefix) + "XXXXXX")).string();
    std::string file = folder + "/" + file_name;
    std::string lock = folder + "/" + lock_name_beside(file_name);
    const SignalsHeld held;
    std::size_t index = 0;
    while (index < slots.size() && !take(slots[index], free_slot)) ++index;
    if (index == slots.size()) {
        error_ = EMFILE;
        return;
    }
    Slot& slot = slots[index];
    if (ending) {
        // A signal is ending the program; its handler may be waiting for this slot.
        slot.state = free_slot;
        wait_for_the_end();
    }
    const int descriptor = make_locked_folder(folder, lock, file);
    if (descriptor < 0) {
        error_ = errno;
        slot.state = free_slot;
        return;
    }
    folder_ = std::move(folder);
    file_ = std::move(file);
    lock_ = std::move(lock);
    lock_descriptor_ = descriptor;
    slot.folder = folder_.c_str();
    slot.file = file_.c_str();
    slot.lock = lock_.c_str();
    slot_ = index;
    slot.state = live;
}

TemporaryFolder::~TemporaryFolder() { remove(); }

TemporaryFolder::Move TemporaryFolder::move_file_to(const std::string& target, bool replace)
{
    const SignalsHeld held;
    const Move move = replace ? (::rename(file_.c_str(), target.c_str()) == 0 ? Move::moved : Move::failed)
                              : move_without_replacing(file_.c_str(), target.c_str());
    if (move == Move::failed) error_ = errno;
    if (move == Move::moved) remove();
    return move;
}

void TemporaryFolder::remove()
{
    if (!made()) return;
    const SignalsHeld held;
    Slot& slot = slots[slot_];
    // Not live: the signal handler has taken the folder and ends the program.
    if (!take(slot, live)) wait_for_the_end();
    ::unlink(file_.c_str());
    ::unlink(lock_.c_str());
    ::rmdir(folder_.c_str());
    ::close(lock_descriptor_);
    slot.state = free_slot;
    folder_.clear();
    file_.clear();
    lock_.clear();
    lock_descriptor_ = -1;
}

void remove_temporaries_on_signals()
{
    struct sigaction action {};
    action.sa_handler = remove_live_folders;
    action.sa_mask = cleanup_signal_set();
    for (const int signal : cleanup_signals()) {
        // A signal the caller chose to ignore (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace velmora::cli
