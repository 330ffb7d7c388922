// Web addresses and e-mail addresses in a line of text: where they end, and
// turning them into links.
#pragma once

#include "markers.h"
#include "text_helpers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velm62 {

// Addresses longer than this are never linked.
inline constexpr std::size_t max_linked_address = 160;

// Whether one of the escaped forms "&gt;", "&lt;", "&quot;" starts at pos.
template <class CharT>
bool starts_escaped_stop(std::basic_string_view<CharT> line, std::size_t pos)
{
    return starts_with_at(line, pos, "&gt;") || starts_with_at(line, pos, "&lt;") ||
           starts_with_at(line, pos, "&quot;");
}

// The first position from pos on that ends a web address: the line's end, a
// comma followed by a space, one of " space ( ) [ ] { } < >, a tag marker, or
// an escaped "&gt;", "&lt;" or "&quot;".
template <class CharT>
std::size_t url_end(std::basic_string_view<CharT> line, std::size_t pos)
{
    for (; pos < line.size(); ++pos) {
        const CharT c = line[pos];
        switch (c) {
        case '"':
        case ' ':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '<':
        case '>': return pos;
        case ',':
            if (pos + 1 < line.size() && line[pos + 1] == ' ') return pos;
            break;
        case '&':
            if (starts_escaped_stop(line, pos)) return pos;
            break;
        default:
            if (is_tag_marker(c)) return pos;
        }
    }
    return pos;
}

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
    bool contains(std::size_t pos) const { return pos >= begin && pos < end; }
};

// The line's first "http://" address (empty when the line has none).
template <class CharT>
Span first_web_address(std::basic_string_view<CharT> line)
{
    // Looking for the rare ":" first is much faster than for every "h".
    const std::size_t colon = line.find(CharT(':'));
    if (colon == std::basic_string_view<CharT>::npos) return {};
    constexpr CharT http[] = {'h', 't', 't', 'p', ':', '/', '/'};
    const std::size_t begin = line.find(std::basic_string_view<CharT>(http, 7), colon < 4 ? 0 : colon - 4);
    if (begin == std::basic_string_view<CharT>::npos) return {};
    return {begin, url_end(line, begin)};
}

inline bool in_first_web_address(std::string_view line, std::size_t pos)
{
    return first_web_address(line).contains(pos);
}

// How web addresses are linked. classic: the kinds are looked for one after
// the other ("http://", then "ftp://", "https://", "www."), so an address of
// a later kind before the one found stays plain; the line holds its first
// "http://" address unescaped and the others escaped, and a link's text gets
// its ampersands escaped (again). in_order: every address of every kind is
// linked in the order of the line, which is escaped throughout, so an
// address goes into the href and the link text as it stands.
enum class Linking { classic, in_order };

// Links the web addresses ("http://", "ftp://", "https://", "www.") of the
// line, left to right; an address that is too long stops the linking.
void link_web_addresses(std::string& line, Linking linking = Linking::classic);

// Links the address around the line's first at sign when it qualifies.
void link_email_address(std::string& line);

} // namespace velm62
