/*
 * Decides by name and contents what may be a leftover temporary folder, and has each parent folder
 * swept once per LeftoverFolders object.
 */
#include "run/leftover_folders.h"

#include "run/temporary_folder.h"
#include "system/leftover_sweep.h"

#include <algorithm>

namespace velmora::cli {

namespace {

// A temporary folder holds its lock file and one more.
constexpr std::size_t most_files_in_a_temporary_folder = 2;

} // namespace

bool is_temporary_folder_name(std::string_view name)
{
    // The 6 is the length of the XXXXXX that TemporaryFolder puts after the prefix.
    return name.size() == temporary_folder_prefix.size() + 6 && name.starts_with(temporary_folder_prefix);
}

bool is_lock_file_name(std::string_view name) { return name == lock_file_name || name == other_lock_file_name; }

bool holds_what_a_temporary_folder_holds(const std::vector<std::string>& names)
{
    const bool has_a_lock =
        std::any_of(names.begin(), names.end(), [](const std::string& name) { return is_lock_file_name(name); });
    return names.empty() || (has_a_lock && names.size() <= most_files_in_a_temporary_folder);
}

void LeftoverFolders::remove_once_in(const std::string& parent)
{
    // Held through the removal too, so a thread naming the same parent waits until its sweep is
    // over.
    const std::lock_guard lock(mutex_);
    if (cleared_.insert(parent.empty() ? "." : parent).second) remove_leftover_folders(parent);
}

} // namespace velmora::cli
