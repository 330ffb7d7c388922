// File names as the library and the programs take them and as the system's
// file calls take them. On POSIX a name is its bytes. On Windows an 8-bit
// name is in the process's ANSI code page, as the library and the C runtime
// read it (velmora.exe's manifest makes that code page UTF-8), and the
// system's paths are UTF-16; std::filesystem's own conversion of 8-bit names
// there follows neither.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace velmora {

std::filesystem::path native_path(const std::string& name);

std::string name_of(const std::filesystem::path& path);

// Opens the named file as std::fopen does, through its native path (on
// Windows a name beyond the system's 8-bit code page too).
std::FILE* open_file(const std::string& name, const char* mode);

} // namespace velmora
