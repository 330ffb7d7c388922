// The sweep of leftover temporary folders by the rules of
// leftover_folders.h: each system lists a folder, tests the locks and
// removes folders its own way. POSIX and Windows each have their own.
#pragma once

#include <string>

namespace velmora::cli {

// Removes the leftover temporary folders in parent ("" for the current
// folder). On Windows the lock is the lock file held open without sharing
// its deletion, and the owner and access rights of a folder are not looked
// at: a folder the user may not remove stays.
void remove_leftover_folders(const std::string& parent);

} // namespace velmora::cli
