// Temporary files of a run, each alone in a hidden folder ".velmora-XXXXXX"
// under a name of the caller's choosing: a page written there already carries
// the name it will have, and the folder's name stays short whatever that
// name's length. A temporary folder is removed with its file when the object
// goes, and also when a signal stops the program. Temporary folders may be
// made and removed by several threads at once.
#pragma once

#include <cstddef>
#include <string>

namespace velmora::cli {

// The most temporary folders that can exist at once; one more is not made.
inline constexpr std::size_t most_temporary_folders = 128;

class TemporaryFolder {
public:
    // Makes the folder inside parent ("" for the current folder); made()
    // tells whether that worked. file_name must be a plain name.
    TemporaryFolder(const std::string& parent, const std::string& file_name);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool made() const { return !folder_.empty(); }
    // The path of the file in the folder (the file is not created).
    const std::string& file() const { return file_; }

    // Moves the file to target, replacing what is there, and removes the
    // folder. Returns whether the file was moved.
    bool move_file_to(const std::string& target);

private:
    void remove();

    std::string folder_;
    std::string file_;
    std::size_t slot_ = 0;  // where the signal handler finds the folder
};

// On SIGHUP, SIGINT, SIGPIPE and SIGTERM, removes every temporary folder
// and its file, then lets the signal end the program as it would have.
void remove_temporaries_on_signals();

} // namespace velmora::cli
