/*
 * Makes outside text fit for one line in two ways, both resting on control_length to find control
 * characters: shown_name quotes and escapes the name, while printable puts one ? for each.
 */
#include "run/shown_text.h"

#include <algorithm>

namespace velmora::cli {

namespace {

// The length of the control character at text[i]: 1 for C0 and DEL, 2 for
// the UTF-8 encoded C1 range, 0 for any other character.
std::size_t control_length(std::string_view text, std::size_t i)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return 1;
    // U+0085 is C2 85 and gives 2; C2 A9 is an ordinary character and gives 0, as does a C2 that
    // ends the text.
    if (byte == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

bool holds_control(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (control_length(text, i) > 0) return true;
    return false;
}

std::string escaped(unsigned char byte)
{
    switch (byte) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: {
        // Always three digits, so a digit that follows in the name cannot be read as part of the
        // escape: 0x1B gives \033.
        const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                              static_cast<char>('0' + (byte & 7))};
        return std::string(octal, sizeof octal);
    }
    }
}

} // namespace

std::string shown_name(std::string_view name)
{
    if (!holds_control(name)) return std::string(name);
    std::string shown = "\"";
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t control = control_length(name, i);
        if (control > 0) {
            // Each byte of a C1 character gets its own escape: C2 85 becomes \302\205.
            for (std::size_t end = i + control; i < end; ++i) shown += escaped(static_cast<unsigned char>(name[i]));
            continue;
        }
        if (name[i] == '"' || name[i] == '\\') shown += '\\';
        shown += name[i++];
    }
    return shown + "\"";
}

std::string printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t control = control_length(text, i);
        shown += control > 0 ? '?' : text[i];
        // A two-byte control is passed whole, leaving one ?; for ordinary bytes control is 0, and
        // max keeps the loop moving.
        i += std::max<std::size_t>(control, 1);
    }
    return shown;
}

} // namespace velmora::cli
