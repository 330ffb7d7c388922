#include "linking.h"

#include <array>

namespace velm62 {

namespace {

constexpr std::array<std::string_view, 4> address_kinds = {"http://", "ftp://", "https://", "www."};
constexpr std::size_t www_kind = 3;

// Where an address kind next starts at or after pos. "www." is found by its
// full stop, which prose holds far less often than a "w".
std::size_t find_address_kind(std::string_view text, std::size_t kind, std::size_t pos)
{
    if (kind != www_kind) return text.find(address_kinds[kind], pos);
    for (std::size_t stop = text.find('.', pos + 3); stop != std::string_view::npos; stop = text.find('.', stop + 1))
        if (text.substr(stop - 3, 3) == "www") return stop - 3;
    return std::string_view::npos;
}

void append_with_escaped_ampersands(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
}

// The length of an escaped address as its reader sees it: an entity the
// character table wrote ("&amp;") counts as one character.
std::size_t shown_length(std::string_view address)
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < address.size(); ++i, ++length) {
        if (address[i] != '&') continue;
        const std::size_t end = address.find(';', i);
        if (end != std::string_view::npos) i = end;
    }
    return length;
}

} // namespace

void link_web_addresses(std::string& line, Linking linking)
{
    constexpr std::size_t npos = std::string::npos;
    const std::string_view text = line;
    if (text.find("://") == npos && find_address_kind(text, www_kind, 0) == npos) return;
    std::string linked;
    std::size_t copied = 0;
    // Where each kind occurs next; text is only ever searched forward, so a
    // kind that is not found again is never looked for again.
    std::array<std::size_t, 4> next{};
    std::array<bool, 4> searched{};

    for (std::size_t pos = 0;;) {
        std::size_t kind = address_kinds.size();
        for (std::size_t k = 0; k < address_kinds.size(); ++k) {
            if (!searched[k] || (next[k] != npos && next[k] < pos)) {
                next[k] = find_address_kind(text, k, pos);
                searched[k] = true;
            }
            if (next[k] == npos || (kind < address_kinds.size() && next[k] > next[kind])) continue;
            kind = k;
            // Classic linking takes the first kind that occurs at all.
            if (linking == Linking::classic) break;
        }
        if (kind == address_kinds.size()) break;

        const std::size_t begin = next[kind];
        const std::size_t end = url_end(text, begin + address_kinds[kind].size());
        const std::string_view found = text.substr(begin, end - begin);
        if ((linking == Linking::classic ? found.size() : shown_length(found)) > max_linked_address) break;
        const bool full_stop = text[end - 1] == '.';
        const std::string_view address = found.substr(0, found.size() - (full_stop ? 1 : 0));

        linked.append(text, copied, begin - copied);
        linked += "<a href=\"";
        if (kind == www_kind) linked += "http://";
        linked += address;
        linked += "\">";
        if (linking == Linking::classic)
            append_with_escaped_ampersands(linked, address);
        else
            linked += address;
        linked += "</a>";
        if (full_stop) linked += '.';
        copied = pos = end;
    }
    if (copied == 0) return;
    linked.append(text, copied);
    line.swap(linked);
}

void link_email_address(std::string& line)
{
    const std::size_t at = line.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == line.size()) return;

    // Going back, a semicolon also ends the address: it closes an entity
    // such as "&lt;" that the character table wrote before the address.
    std::size_t begin = at;
    while (begin > 0 && line[begin - 1] != ' ' && line[begin - 1] != '<' && line[begin - 1] != ':' &&
           line[begin - 1] != ';')
        --begin;

    std::size_t end = at + 1;
    std::size_t full_stops = 0;
    for (; end < line.size() && line[end] != '<' && line[end] != '&' && line[end] != ' '; ++end)
        if (line[end] == '.') ++full_stops;
    if (line[end - 1] == '.') {
        --end;
        --full_stops;
    }
    if (full_stops != 1 || end - begin > max_linked_address) return;
    // The one full stop between the at sign and the end needs a character
    // before it.
    if (line.find('.', at + 1) < at + 2) return;

    const std::string address = line.substr(begin, end - begin);
    line.replace(begin, end - begin, "<a href=\"mailto:" + address + "\">" + address + "</a>");
}

} // namespace velm62
