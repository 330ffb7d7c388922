/*
 * Hands names to the standard library as they are, with no code page conversion in either
 * direction.
 */
#include "encoding/native_names.h"

namespace velmora {

std::filesystem::path native_path(const std::string& name) { return name; }

std::string name_of(const std::filesystem::path& path) { return path.string(); }

std::FILE* open_file(const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); }

} // namespace velmora
