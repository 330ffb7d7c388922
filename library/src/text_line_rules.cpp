#include "text_line_rules.h"

#include "character_tables.h"
#include "linking.h"
#include "markers.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace velm62 {

namespace {

constexpr char16_t nbsp = 0xA0;

bool contains_ignoring_case(std::string_view line, std::string_view upper_needle)
{
    for (std::size_t lt = line.find('<'); lt != std::string_view::npos; lt = line.find('<', lt + 1)) {
        if (line.size() - lt < upper_needle.size()) return false;
        bool same = true;
        for (std::size_t i = 1; same && i < upper_needle.size(); ++i) {
            const char c = line[lt + i];
            same = (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == upper_needle[i];
        }
        if (same) return true;
    }
    return false;
}

bool replace_tag(std::u16string& line, std::u16string_view tag, char16_t marker)
{
    return replace_all<char16_t>(line, tag, std::u16string_view(&marker, 1));
}

// "x--y" with x and y not "-" becomes "x — y"; the scan goes on after y.
void replace_double_hyphens(std::u16string& line, std::u16string& out)
{
    if (line.find(u"--") == std::u16string::npos) return;
    out.clear();
    std::size_t i = 0;
    for (; i + 3 < line.size(); ++i) {
        if (line[i] != '-' && line[i + 1] == '-' && line[i + 2] == '-' && line[i + 3] != '-') {
            out += line[i];
            out += u' ';
            out += em_dash_marker;
            out += u' ';
            out += line[i + 3];
            i += 3;
        } else {
            out += line[i];
        }
    }
    out.append(line, i);
    line.swap(out);
}

// Replaces each pattern of three units by its replacement, left to right,
// going on after each replaced pattern.
template <class Matches>
void replace_triples(std::u16string& line, std::u16string& out, Matches matches, char16_t middle, char16_t last)
{
    out.clear();
    std::size_t i = 0;
    bool changed = false;
    for (; i + 2 < line.size(); ++i) {
        if (matches(line[i], line[i + 1], line[i + 2])) {
            out += line[i];
            out += middle == 0 ? line[i + 1] : middle;
            out += last;
            i += 2;
            changed = true;
        } else {
            out += line[i];
        }
    }
    if (!changed) return;
    out.append(line, i);
    line.swap(out);
}

} // namespace

int html_marker_code(std::string_view line)
{
    if (contains_ignoring_case(line, "<HTML>")) return -6;
    if (contains_ignoring_case(line, "<X-HTML>")) return -7;
    return 0;
}

bool is_blank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

void widen(std::string_view bytes, std::u16string& wide)
{
    wide.resize(bytes.size());
    std::transform(bytes.begin(), bytes.end(), wide.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
}

bool mark_kept_tags(std::u16string& line)
{
    if (line.find(u'<') == std::u16string::npos) return false;
    replace_tag(line, u"<BR>", break_marker);
    replace_tag(line, u"<br>", break_marker);
    replace_tag(line, u"<P>", paragraph_marker);
    replace_tag(line, u"<p>", paragraph_marker);
    replace_tag(line, u"<HR>", rule_marker);
    replace_tag(line, u"<hr>", rule_marker);
    const bool upper = replace_tag(line, u"<PRE>", pre_marker);
    const bool lower = replace_tag(line, u"<pre>", pre_marker);
    return upper || lower;
}

bool mark_end_pre(std::u16string& line)
{
    return replace_tag(line, u"</PRE>", end_pre_marker) || replace_tag(line, u"</pre>", end_pre_marker);
}

void replace_dashes_and_spaces(std::u16string& line, std::u16string& scratch)
{
    replace_double_hyphens(line, scratch);
    if (line.find(u" - ") != std::u16string::npos)
        replace_triples(
            line, scratch, [](char16_t a, char16_t b, char16_t c) { return a == ' ' && b == '-' && c == ' '; },
            em_dash_marker, u' ');
    replace_triples(
        line, scratch,
        [](char16_t a, char16_t b, char16_t c) { return a == ' ' && (b == 'I' || b == 'A') && c == ' '; }, 0,
        nbsp);
}

void apply_text_table(std::u16string_view line, std::string& out)
{
    // Characters of the first "http://" address are kept. The table turns an
    // ampersand that starts "&gt;", "&lt;" or "&quot;" into "&amp;" even
    // there, and with that the address runs on to the next end.
    Span address = first_web_address(line);
    while (!address.empty() && address.end < line.size() && line[address.end] == '&')
        address.end = url_end(line, address.end + 1);

    out.reserve(out.size() + line.size() + line.size() / 4);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        const bool kept = address.contains(i) && !is_marker(c) && c != '>' &&
                          !(c == '&' && starts_escaped_stop(line, i));
        const std::string_view entry = kept ? std::string_view{} : text_table_entry(c);
        if (entry.empty())
            out += static_cast<char>(c);
        else
            out += entry;
    }
}

void make_heading(std::string& line)
{
    if (line.size() < 3 || line[0] != '\\' || line[1] != 'H' || line[2] < '1' || line[2] > '6') return;
    const char level = line[2];
    std::string text = line.substr(3);
    strip_leading_blanks(text);
    line = std::string("<h") + level + " align=center>" + text + "</h" + level + ">";
}

void squeeze_spaces(std::string& line)
{
    const auto end = std::unique(line.begin(), line.end(), [](char a, char b) { return a == ' ' && b == ' '; });
    line.erase(end, line.end());
}

} // namespace velm62
