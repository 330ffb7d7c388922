// Temporary files of a run, each alone in a hidden folder ".velmora-XXXXXX"
// under a name of the caller's choosing: a page written there already carries
// the name it will have, and the folder's name stays short whatever that
// name's length. A temporary folder is removed with its file when the object
// goes, and also when a signal (on Windows a console's Ctrl+C, Ctrl+Break or
// closing) stops the program. While it exists it holds a lock on a file
// inside it (flock; on Windows the file is held open without sharing its
// deletion), so that a later run can tell a folder left by a killed run from
// a live one (leftover_folders.h). Temporary folders may be made and removed
// by several threads at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::cli {

// The most temporary folders that can exist at once; one more is not made.
inline constexpr std::size_t most_temporary_folders = 128;

// Every temporary folder's name is this and six more characters; it is made
// with the permissions 0700 (on Windows hidden, with the parent's access
// rights).
inline constexpr std::string_view temporary_folder_prefix = ".velmora-";

// The lock file of a temporary folder has the first name, or the second
// where the folder's file has the first.
inline constexpr std::string_view lock_file_name = ".lock";
inline constexpr std::string_view other_lock_file_name = ".lock-";

// What a lock file holds, written as it is made: a line no other program
// writes, with the version of this layout, so that a folder of the same
// shape made by someone else is never taken for a leftover.
inline constexpr std::string_view lock_file_text = "velmora temporary folder, layout 1\n";

class TemporaryFolder {
public:
    // Makes the folder inside parent ("" for the current folder); made()
    // tells whether that worked. file_name must be a plain name.
    TemporaryFolder(const std::string& parent, const std::string& file_name);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool made() const { return !folder_.empty(); }
    // Why the folder was not made, or the file not moved: an error number.
    int error() const { return error_; }
    // The path of the file in the folder (the file is not created).
    const std::string& file() const { return file_; }

    enum class Move { moved, target_exists, failed };

    // Moves the file to target and removes the folder. With replace, what is
    // at target is replaced; without, a file that is there (even one made a
    // moment ago) is kept and target_exists returned. A folder that could
    // not be removed after the move is named by kept_folder(), and error()
    // says why.
    Move move_file_to(const std::string& target, bool replace);
    const std::string& kept_folder() const { return kept_folder_; }

private:
    // Removes the folder and its files; returns 0 or why the folder stays.
    int remove();

    std::string folder_;
    std::string kept_folder_;
    std::string file_;
    std::string lock_;
    int error_ = 0;
    std::size_t slot_ = 0; // where the ending code finds the folder and its lock
};

// On every signal whose default action ends the program (SIGHUP, SIGINT,
// SIGQUIT, SIGPIPE, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
// SIGXCPU, SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT and the real-time signals),
// removes every temporary folder and its files, then lets the signal end the
// program as it would have. Faults of the program itself (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT) are left to core dumps and the
// sanitizers; the folders such a crash leaves, like those of SIGKILL, are
// removed by a later run. A signal the caller ignores stays ignored.
// On Windows, a console control handler does the same for Ctrl+C,
// Ctrl+Break, a closed console, logoff and shutdown; a page the conversion
// still holds open stays, with its folder, for a later run to remove.
void remove_temporaries_on_signals();

} // namespace velmora::cli
