/*
 * Converts 8-bit names to wide paths and back, and opens files through the wide form.
 */
#include "encoding/native_names.h"

#include <windows.h>

namespace velmora {

// The ANSI code page, a byte that belongs to no character becoming U+FFFD.
std::filesystem::path native_path(const std::string& name)
{
    const int size = static_cast<int>(name.size());
    // The first call, given no buffer, only returns the length needed; the second fills a string
    // of that size. An empty name gives length 0 and an empty path.
    const int length = MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), length);
    return wide;
}

std::string name_of(const std::filesystem::path& path)
{
    const std::wstring& wide = path.native();
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string name(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, name.data(), length, nullptr, nullptr);
    return name;
}

std::FILE* open_file(const std::string& name, const char* mode)
{
    // Mode letters are ASCII, so widening them one by one is enough.
    const std::string modes = mode;
    return _wfopen(native_path(name).c_str(), std::wstring(modes.begin(), modes.end()).c_str());
}

} // namespace velmora
