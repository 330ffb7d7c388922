// Temporary folders left behind by runs that could not clean up (SIGKILL, a
// crash, a power loss). Each live temporary folder holds a lock on a file
// inside it. A folder named as temporary folders are, owned by this user
// with the permissions 0700, that holds a lock file beginning with
// lock_file_text and at most one more plain file, none of them locked, is
// such a leftover and is removed; so is such a folder that is empty. A
// folder of a run that is still going is never removed, nor one that holds
// anything else, nor a lock file of other words.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

// The rules of either system's removal: a temporary folder's name, and what
// it may hold (nothing yet, or its lock file and at most one more).
bool is_temporary_folder_name(std::string_view name);
bool holds_what_a_temporary_folder_holds(const std::vector<std::string>& names);
bool is_lock_file_name(std::string_view name);

// The folders a run has cleared of leftovers, so that each is looked
// through once however many pages go there. Used by several threads at once.
class LeftoverFolders {
public:
    // remove_leftover_folders(parent) the first time parent is named.
    void remove_once_in(const std::string& parent);

private:
    std::mutex mutex_;
    std::set<std::string> cleared_;
};

} // namespace velmora::cli
