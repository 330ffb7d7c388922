/*
 * Judges file names by their characters alone, without asking the file system. PathStyle selects
 * the separator and the form of a full path, while the extension checks compare letters without
 * regard to case. folder_of returns a view into its argument, so the caller's text must outlive
 * the result.
 */
#include "text/path_rules.h"

#include <cctype>

namespace velmora {

namespace {

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values, hence the casts for bytes from 0x80 up.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ends_with_ignoring_case(std::string_view text, std::string_view end)
{
    // The size test comes first because the subtraction would wrap round for a shorter text.
    return text.size() >= end.size() && equal_ignoring_case(text.substr(text.size() - end.size()), end);
}

std::string_view trim_spaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // With nothing but spaces, or nothing at all, substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

bool is_full_path(std::string_view path, PathStyle style)
{
    if (style == PathStyle::posix) return path.size() > 1 && path[0] == '/';
    return path.size() > 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string_view folder_of(std::string_view path, PathStyle style)
{
    const std::size_t last = path.rfind(style == PathStyle::windows ? '\\' : '/');
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

bool has_html_extension(std::string_view name)
{
    return name.size() > 3 && (ends_with_ignoring_case(name, "htm") || ends_with_ignoring_case(name, "html"));
}

std::string file_extension_refusal(std::string_view kind, std::string_view name, std::string_view ext1,
                                   std::string_view ext2)
{
    const std::string_view trimmed = trim_spaces(name);
    const std::size_t dot = trimmed.rfind('.');
    if (dot != std::string_view::npos) {
        // Only the last dot counts: "a.htm.txt" has the extension "txt".
        const std::string_view extension = trimmed.substr(dot + 1);
        // Without the test for an empty ext2, a name ending in a dot would match it.
        if (equal_ignoring_case(extension, ext1) || (!ext2.empty() && equal_ignoring_case(extension, ext2))) return {};
    }
    std::string message = std::string(kind) + " file must have file extension \"" + std::string(ext1) + "\"";
    if (!ext2.empty()) message += " or \"" + std::string(ext2) + "\"";
    return message + ".";
}

} // namespace velmora
