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

} // namespace

void link_web_addresses(std::string& line)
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
        std::size_t kind = 0;
        for (; kind < address_kinds.size(); ++kind) {
            if (!searched[kind] || (next[kind] != npos && next[kind] < pos)) {
                next[kind] = find_address_kind(text, kind, pos);
                searched[kind] = true;
            }
            if (next[kind] != npos) break;
        }
        if (kind == address_kinds.size()) break;

        const std::size_t begin = next[kind];
        const std::size_t end = url_end(text, begin + address_kinds[kind].size());
        if (end - begin > max_linked_address) break;
        const bool full_stop = text[end - 1] == '.';
        const std::string_view address = text.substr(begin, end - begin - (full_stop ? 1 : 0));

        linked.append(text, copied, begin - copied);
        linked += "<a href=\"";
        if (kind == www_kind) linked += "http://";
        linked += address;
        linked += "\">";
        append_with_escaped_ampersands(linked, address);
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
