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

// Rebuilds the line with every match replaced, left to right: next_match
// gives the first match at or after a position, and the scan goes on after
// each match (length units) that write_replacement has replaced.
template <class NextMatch, class WriteReplacement>
void replace_matches(std::u16string& line, std::u16string& out, std::size_t length, NextMatch next_match,
                     WriteReplacement write_replacement)
{
    std::size_t match = next_match(line, 0);
    if (match == std::u16string::npos) return;
    out.clear();
    std::size_t copied = 0;
    for (; match != std::u16string::npos; match = next_match(line, copied)) {
        out.append(line, copied, match - copied);
        write_replacement(out, std::u16string_view(line).substr(match, length));
        copied = match + length;
    }
    out.append(line, copied);
    line.swap(out);
}

// "x--y" with x and y not "-": the position of x.
std::size_t next_double_hyphen(std::u16string_view line, std::size_t from)
{
    for (std::size_t k = line.find(u"--", from + 1); k != std::u16string_view::npos; k = line.find(u"--", k + 1))
        if (line[k - 1] != '-' && k + 2 < line.size() && line[k + 2] != '-') return k - 1;
    return std::u16string_view::npos;
}

// " - ": the position of the first space.
std::size_t next_spaced_hyphen(std::u16string_view line, std::size_t from)
{
    for (std::size_t k = from; k + 2 < line.size(); ++k)
        if (line[k] == ' ' && line[k + 1] == '-' && line[k + 2] == ' ') return k;
    return std::u16string_view::npos;
}

// " I " or " A ": the position of the first space.
std::size_t next_single_capital(std::u16string_view line, std::size_t from)
{
    for (std::size_t k = from; k + 2 < line.size(); ++k)
        if (line[k] == ' ' && (line[k + 1] == 'I' || line[k + 1] == 'A') && line[k + 2] == ' ') return k;
    return std::u16string_view::npos;
}

constexpr std::array<std::u16string_view, 8> kept_tags = {u"<BR>", u"<br>",  u"<P>",   u"<p>",
                                                          u"<HR>", u"<hr>", u"<PRE>", u"<pre>"};

// Whether some "<" starts a tag that is kept.
bool holds_kept_tag(std::u16string_view line)
{
    for (std::size_t lt = line.find(u'<'); lt != std::u16string_view::npos; lt = line.find(u'<', lt + 1))
        for (const std::u16string_view tag : kept_tags)
            if (line.substr(lt).starts_with(tag)) return true;
    return false;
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
    if (!holds_kept_tag(line)) return false;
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
    if (line.find(u'-') != std::u16string::npos) {
        replace_matches(line, scratch, 4, next_double_hyphen, [](std::u16string& out, std::u16string_view match) {
            out += match[0];
            out += {u' ', em_dash_marker, u' ', match[3]};
        });
        replace_matches(line, scratch, 3, next_spaced_hyphen,
                        [](std::u16string& out, std::u16string_view) { out += {u' ', em_dash_marker, u' '}; });
    }
    replace_matches(line, scratch, 3, next_single_capital, [](std::u16string& out, std::u16string_view match) {
        out += {u' ', match[1], nbsp};
    });
}

void apply_text_table(std::u16string_view line, std::string& out)
{
    // Characters of the first "http://" address are kept. The table turns an
    // ampersand that starts "&gt;", "&lt;" or "&quot;" into "&amp;" even
    // there, and with that the address runs on to the next end.
    Span address = first_web_address(line);
    while (!address.empty() && address.end < line.size() && line[address.end] == '&')
        address.end = url_end(line, address.end + 1);

    // Room for the longest replacement of every character; cut to size after.
    const std::size_t start = out.size();
    out.resize(start + line.size() * longest_text_table_entry);
    char* next = out.data() + start;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        const std::string_view entry = text_table_entry(c);
        const bool kept = !entry.empty() && address.contains(i) && !is_marker(c) && c != '>' &&
                          !(c == '&' && starts_escaped_stop(line, i));
        if (entry.empty() || kept) {
            *next++ = static_cast<char>(c);
        } else {
            std::copy(entry.begin(), entry.end(), next);
            next += entry.size();
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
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
    const auto two_spaces = [](char a, char b) { return a == ' ' && b == ' '; };
    const auto first = std::adjacent_find(line.begin(), line.end(), two_spaces);
    if (first == line.end()) return;
    line.erase(std::unique(first, line.end(), two_spaces), line.end());
}

} // namespace velm62
