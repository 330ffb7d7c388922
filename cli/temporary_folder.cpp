#include "temporary_folder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <pthread.h>
#include <unistd.h>

namespace velmora::cli {

namespace {

constexpr std::array<int, 4> cleanup_signals = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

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
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : cleanup_signals) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

} // namespace

TemporaryFolder::TemporaryFolder(const std::string& parent, const std::string& file_name)
{
    // Both names are made before a slot is taken: nothing that could throw
    // happens while it is held.
    std::string folder = (std::filesystem::path(parent) / ".velmora-XXXXXX").string();
    std::string file = folder + "/" + file_name;
    const SignalsHeld held;
    std::size_t index = 0;
    while (index < slots.size() && !take(slots[index], free_slot)) ++index;
    if (index == slots.size()) return;
    Slot& slot = slots[index];
    if (ending) {
        // A signal is ending the program; its handler may be waiting for this slot.
        slot.state = free_slot;
        wait_for_the_end();
    }
    if (::mkdtemp(folder.data()) == nullptr) {
        slot.state = free_slot;
        return;
    }
    std::copy(folder.begin(), folder.end(), file.begin());
    folder_ = std::move(folder);
    file_ = std::move(file);
    slot.folder = folder_.c_str();
    slot.file = file_.c_str();
    slot_ = index;
    slot.state = live;
}

TemporaryFolder::~TemporaryFolder() { remove(); }

bool TemporaryFolder::move_file_to(const std::string& target)
{
    const SignalsHeld held;
    if (::rename(file_.c_str(), target.c_str()) != 0) return false;
    remove();
    return true;
}

void TemporaryFolder::remove()
{
    if (!made()) return;
    const SignalsHeld held;
    Slot& slot = slots[slot_];
    // Not live: the signal handler has taken the folder and ends the program.
    if (!take(slot, live)) wait_for_the_end();
    ::unlink(file_.c_str());
    ::rmdir(folder_.c_str());
    slot.state = free_slot;
    folder_.clear();
    file_.clear();
}

void remove_temporaries_on_signals()
{
    struct sigaction action {};
    action.sa_handler = remove_live_folders;
    sigemptyset(&action.sa_mask);
    for (const int signal : cleanup_signals) sigaddset(&action.sa_mask, signal);
    for (const int signal : cleanup_signals) {
        // A signal the caller chose to ignore (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace velmora::cli
