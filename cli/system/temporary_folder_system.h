// The system's side of temporary folders (temporary_folder.h): making a
// folder with its lock file, moving its file out, removing it, and keeping
// what ends the program (a signal, a console's Ctrl+C) from finding a folder
// half made. POSIX and Windows each have their own.
#pragma once

#include "run/temporary_folder.h"

#include <cstdint>
#include <string>

#if !defined(_WIN32)
#  include <csignal>
#endif

namespace velmora::cli {

// The open lock file of a live folder: a descriptor on POSIX, a HANDLE on
// Windows.
using LockHandle = std::intptr_t;
inline constexpr LockHandle no_lock = -1;

// Holds back, in the calling thread while it lives, whatever would end the
// program and remove the folders: the cleanup signals on POSIX. Windows runs
// its console handler in a thread of its own, so there it holds nothing.
class EndingHeld {
public:
    EndingHeld();
    ~EndingHeld();
    EndingHeld(const EndingHeld&) = delete;
    EndingHeld& operator=(const EndingHeld&) = delete;

private:
#if !defined(_WIN32)
    sigset_t before_;
#endif
};

// For a thread that must not go on while the program is being ended.
[[noreturn]] void wait_for_the_end();

// Makes the folder from its template (ending in XXXXXX) and its lock file,
// and holds the lock. lock and file begin with the template and get the
// folder's name too. Returns the lock, or no_lock with errno set.
LockHandle make_locked_folder(std::string& folder, std::string& lock, std::string& file);

// Removes the file, the lock file and the folder, and lets the lock go.
// Returns whether the folder is gone; errno says why not. Safe in a signal
// handler.
bool remove_locked_folder(const char* folder, const char* file, const char* lock, LockHandle held);

// Moves from to to: with replace over what is there, without it only when
// nothing is (target_exists otherwise). On failure errno says why.
TemporaryFolder::Move move_file(const std::string& from, const std::string& to, bool replace);

// Removes every live temporary folder, as the program ends. Returns once it
// has; a second caller waits for the end instead. Safe in a signal handler.
void remove_live_folders();

} // namespace velmora::cli
