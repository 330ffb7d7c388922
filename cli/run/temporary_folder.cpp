#include "run/temporary_folder.h"

#include "encoding/native_names.h"
#include "system/temporary_folder_system.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace velmora::cli {

namespace {

// The folders that exist now, as the code that ends the program sees them.
// That code may run in any thread while other threads go on, so a thread
// takes a slot before it changes the slot or the folder on disk, and hands
// it back free or live. The ending code takes each live slot and never hands
// it back, so no thread frees a name it is reading.
enum SlotState : int { free_slot, taken, live };

struct Slot {
    std::atomic<int> state{free_slot};
    const char* folder = nullptr; // written while taken, read while live
    const char* file = nullptr;
    const char* lock = nullptr;
    LockHandle held = no_lock;
};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler may use lock-free atomics only");

std::array<Slot, most_temporary_folders> slots;

// Set when the program is being ended: from then on no folder is made.
std::atomic<bool> ending{false};

bool take(Slot& slot, int expected) { return slot.state.compare_exchange_strong(expected, taken); }

// The name of the lock file beside a file of this name.
std::string lock_name_beside(const std::string& file_name)
{
    return std::string(file_name == lock_file_name ? other_lock_file_name : lock_file_name);
}

} // namespace

void remove_live_folders()
{
    // A second ending, in another thread, leaves the work to the first.
    if (ending.exchange(true)) wait_for_the_end();
    for (Slot& slot : slots) {
        // Another thread holds a slot for a moment only, and gives it back
        // free or live.
        for (int state = slot.state.load(); state != free_slot; state = slot.state.load()) {
            if (state == live && take(slot, live)) {
                remove_locked_folder(slot.folder, slot.file, slot.lock, slot.held);
                break;
            }
        }
    }
}

TemporaryFolder::TemporaryFolder(const std::string& parent, const std::string& file_name)
{
    // Every name is made before a slot is taken: nothing that could throw
    // happens while it is held.
    std::string folder = name_of(native_path(parent) / (std::string(temporary_folder_prefix) + "XXXXXX"));
    std::string file = folder + "/" + file_name;
    std::string lock = folder + "/" + lock_name_beside(file_name);
    const EndingHeld held;
    std::size_t index = 0;
    while (index < slots.size() && !take(slots[index], free_slot)) ++index;
    if (index == slots.size()) {
        error_ = EMFILE;
        return;
    }
    Slot& slot = slots[index];
    if (ending) {
        // The program is being ended; the ending code may be waiting for this slot.
        slot.state = free_slot;
        wait_for_the_end();
    }
    const LockHandle lock_held = make_locked_folder(folder, lock, file);
    if (lock_held == no_lock) {
        error_ = errno;
        slot.state = free_slot;
        return;
    }
    folder_ = std::move(folder);
    file_ = std::move(file);
    lock_ = std::move(lock);
    slot.folder = folder_.c_str();
    slot.file = file_.c_str();
    slot.lock = lock_.c_str();
    slot.held = lock_held;
    slot_ = index;
    slot.state = live;
}

TemporaryFolder::~TemporaryFolder() { remove(); }

TemporaryFolder::Move TemporaryFolder::move_file_to(const std::string& target, bool replace)
{
    const EndingHeld held;
    const Move move = move_file(file_, target, replace);
    if (move == Move::failed) error_ = errno;
    if (move == Move::moved) {
        std::string folder = folder_;
        error_ = remove();
        if (error_ != 0) kept_folder_ = std::move(folder);
    }
    return move;
}

int TemporaryFolder::remove()
{
    if (!made()) return 0;
    const EndingHeld held;
    Slot& slot = slots[slot_];
    // Not live: the ending code has taken the folder and ends the program.
    if (!take(slot, live)) wait_for_the_end();
    const int error = remove_locked_folder(folder_.c_str(), file_.c_str(), lock_.c_str(), slot.held) ? 0 : errno;
    slot.held = no_lock;
    slot.state = free_slot;
    folder_.clear();
    file_.clear();
    lock_.clear();
    return error;
}

} // namespace velmora::cli
