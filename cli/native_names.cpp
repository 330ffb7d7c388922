/*
 * Passes names to and from filesystem paths without re-encoding of its own.
 */
#include "native_names.h"

namespace velmora::cli {

std::filesystem::path native_path(const std::string& name) { return name; }

std::string name_of(const std::filesystem::path& path) { return path.string(); }

} // namespace velmora::cli
