#include "temporary_folder.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace velmora::cli {

namespace {

constexpr std::array<int, 4> cleanup_signals = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// The folders that exist now, as the signal handler sees them. A run holds
// at most two at once: a copy of standard input and a page.
struct Slot {
    const char* volatile folder;
    const char* volatile file;
};
std::array<Slot, 4> live_folders{};

void remove_live_folders(int signal)
{
    for (const Slot& slot : live_folders) {
        if (slot.folder == nullptr) continue;
        ::unlink(slot.file);
        ::rmdir(slot.folder);
    }
    // SA_RESETHAND has restored the default action.
    ::raise(signal);
}

// Holds back the cleanup signals while live_folders and the folders on disk
// change together.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : cleanup_signals) sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

} // namespace

TemporaryFolder::TemporaryFolder(const std::string& parent, const std::string& file_name)
{
    std::string pattern = (std::filesystem::path(parent) / ".velmora-XXXXXX").string();
    const SignalsHeld held;
    for (Slot& slot : live_folders) {
        if (slot.folder != nullptr) continue;
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        file_ = folder_ + "/" + file_name;
        slot.file = file_.c_str();
        slot.folder = folder_.c_str();
        return;
    }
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
    for (Slot& slot : live_folders)
        if (slot.folder == folder_.c_str()) slot = {nullptr, nullptr};
    ::unlink(file_.c_str());
    ::rmdir(folder_.c_str());
    folder_.clear();
    file_.clear();
}

void remove_temporaries_on_signals()
{
    struct sigaction action {};
    action.sa_handler = remove_live_folders;
    action.sa_flags = SA_RESETHAND;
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
