// The rules for file names in the file fields: full paths, folders, HTML
// names and extensions. Windows paths (drive letter and backslashes) and
// POSIX paths follow the same rules in their own forms.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

enum class PathStyle { windows, posix };

#ifdef _WIN32
inline constexpr PathStyle native_path_style = PathStyle::windows;
#else
inline constexpr PathStyle native_path_style = PathStyle::posix;
#endif

// Windows: a drive letter, ":" and more, longer than 3 characters ("C:\x").
// POSIX: "/" and more, longer than 1 character.
bool is_full_path(std::string_view path, PathStyle style = native_path_style);

// The folder of a path, up to and including its last separator ("\" on
// Windows, "/" on POSIX); empty when it has none.
std::string_view folder_of(std::string_view path, PathStyle style = native_path_style);

// Whether a name ends in "htm" or "html" in any letter case and is longer
// than 3 characters (no dot needed).
bool has_html_extension(std::string_view name);

// Why a file name does not have the extension ext1 or ext2 (ext2 may be
// empty): the message for the user, such as
//     Output file must have file extension "htm" or "html".
// Empty when it has. kind is "Input" or "Output".
std::string file_extension_refusal(std::string_view kind, std::string_view name, std::string_view ext1,
                                   std::string_view ext2);

} // namespace velmora
