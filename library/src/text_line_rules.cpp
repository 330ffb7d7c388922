#include "text_line_rules.h"

#include "character_tables.h"
#include "linking.h"
#include "markers.h"
#include "text_helpers.h"
#include "velm62.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velm62 {

namespace {

constexpr char16_t nbsp = 0xA0;

bool replace_tag(std::u16string& line, std::u16string_view tag, char16_t marker)
{
    return replace_all<char16_t>(line, tag, std::u16string_view(&marker, 1));
}

// A character of the line as the character tables see it: a byte or a marker.
template <class CharT>
char16_t unit(CharT c)
{
    if constexpr (sizeof(CharT) == 1)
        return static_cast<unsigned char>(c);
    else
        return c;
}

// Rebuilds the line with every match replaced, left to right: next_match
// gives the first match at or after a position, and the scan goes on after
// each match (length characters) that write_replacement has replaced.
template <class CharT, class NextMatch, class WriteReplacement>
void replace_matches(std::basic_string<CharT>& line, std::basic_string<CharT>& out, std::size_t length,
                     NextMatch next_match, WriteReplacement write_replacement)
{
    using View = std::basic_string_view<CharT>;
    std::size_t match = next_match(View(line), 0);
    if (match == View::npos) return;
    out.clear();
    std::size_t copied = 0;
    for (; match != View::npos; match = next_match(View(line), copied)) {
        out.append(line, copied, match - copied);
        write_replacement(out, View(line).substr(match, length));
        copied = match + length;
    }
    out.append(line, copied);
    line.swap(out);
}

// "x--y" with x and y not "-": the position of x.
template <class CharT>
std::size_t next_double_hyphen(std::basic_string_view<CharT> line, std::size_t from)
{
    for (std::size_t k = from; k + 3 < line.size(); ++k)
        if (line[k + 1] == '-' && line[k + 2] == '-' && line[k] != '-' && line[k + 3] != '-') return k;
    return std::basic_string_view<CharT>::npos;
}

// " - ": the position of the first space.
template <class CharT>
std::size_t next_spaced_hyphen(std::basic_string_view<CharT> line, std::size_t from)
{
    for (std::size_t k = from; k + 2 < line.size(); ++k)
        if (line[k] == ' ' && line[k + 1] == '-' && line[k + 2] == ' ') return k;
    return std::basic_string_view<CharT>::npos;
}

// " I " or " A ": the position of the first space.
template <class CharT>
std::size_t next_single_capital(std::basic_string_view<CharT> line, std::size_t from)
{
    constexpr std::size_t npos = std::basic_string_view<CharT>::npos;
    std::size_t i = line.find(CharT('I'), from + 1);
    std::size_t a = line.find(CharT('A'), from + 1);
    while (i != npos || a != npos) {
        const std::size_t k = std::min(i, a);
        if (k + 1 < line.size() && line[k - 1] == ' ' && line[k + 1] == ' ') return k - 1;
        if (k == i)
            i = line.find(CharT('I'), k + 1);
        else
            a = line.find(CharT('A'), k + 1);
    }
    return npos;
}

template <class CharT>
void join_single_capitals_in(std::basic_string<CharT>& line, std::basic_string<CharT>& scratch)
{
    replace_matches(line, scratch, 3, next_single_capital<CharT>,
                    [](std::basic_string<CharT>& out, std::basic_string_view<CharT> match) {
                        out += match.substr(0, 2);
                        out += static_cast<CharT>(nbsp);
                    });
}

template <class CharT>
bool holds_kept_tag_in(std::basic_string_view<CharT> line)
{
    constexpr std::array<std::string_view, 8> kept_tags = {"<BR>", "<br>", "<P>",   "<p>",
                                                           "<HR>", "<hr>", "<PRE>", "<pre>"};
    for (std::size_t lt = line.find(CharT('<')); lt != std::basic_string_view<CharT>::npos;
         lt = line.find(CharT('<'), lt + 1))
        for (const std::string_view tag : kept_tags)
            if (starts_with_at(line, lt, tag)) return true;
    return false;
}

// How many characters from pos on the text table keeps as they are (a
// working line holds markers too).
std::size_t kept_run(std::u16string_view line, std::size_t pos, const TextTable& table)
{
    std::size_t end = pos;
    while (end < line.size() && line[end] < 256 && table.keeps[line[end]]) ++end;
    return end - pos;
}

// For bytes, 16 at a time; a run may stop early, at any byte from 128 on.
std::size_t kept_run(std::string_view line, std::size_t pos, const TextTable& table)
{
    return run_without(
        line, pos,
        [](ByteBlock bytes) {
            return (bytes & 0x80) | matches(bytes, '&') | matches(bytes, '<') | matches(bytes, '>') |
                   matches(bytes, '"');
        },
        [&table](char c) { return !table.keeps[static_cast<unsigned char>(c)]; });
}

template <class CharT>
void apply_text_table_to(std::basic_string_view<CharT> line, std::string& out, bool may_hold_address,
                         TextTableForm form)
{
    const TextTable& table = text_table(form);
    // Characters of the first "http://" address are kept. The table turns an
    // ampersand that starts "&gt;", "&lt;" or "&quot;" into "&amp;" even
    // there, and with that the address runs on to the next end.
    Span address = may_hold_address ? first_web_address(line) : Span{};
    while (!address.empty() && address.end < line.size() && line[address.end] == '&')
        address.end = url_end(line, address.end + 1);

    // Room for the longest replacement of every character; cut to size after.
    const std::size_t start = out.size();
    out.resize(start + line.size() * longest_text_table_entry);
    char* next = out.data() + start;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Characters that pass unchanged go over in one run.
        const std::size_t run = kept_run(line, i, table);
        if constexpr (sizeof(CharT) == 1)
            std::memcpy(next, line.data() + i, run);
        else
            std::transform(line.data() + i, line.data() + i + run, next, [](CharT c) { return static_cast<char>(c); });
        next += run;
        i += run;
        if (i == line.size()) break;

        const char16_t c = unit(line[i]);
        const std::string_view entry = table.entry(c);
        const bool kept = entry.empty() || (address.contains(i) && !is_marker(c) && c != '>' &&
                                            !(c == '&' && starts_escaped_stop(line, i)));
        if (kept) {
            *next++ = static_cast<char>(c);
        } else {
            std::copy(entry.begin(), entry.end(), next);
            next += entry.size();
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

template <class CharT>
bool starts_indented_paragraph_in(std::basic_string_view<CharT> line)
{
    return line.size() > 3 && unit(line[0]) == nbsp && unit(line[1]) == nbsp && unit(line[2]) == nbsp;
}

} // namespace

int html_marker_code(std::string_view line)
{
    bool x_html = false;
    for (std::size_t lt = line.find('<'); lt != std::string_view::npos; lt = line.find('<', lt + 1)) {
        if (starts_with_ignoring_case(line, lt, "<HTML>")) return VELM62_INPUT_IS_HTML;
        x_html = x_html || starts_with_ignoring_case(line, lt, "<X-HTML>");
    }
    return x_html ? VELM62_INPUT_IS_X_HTML : 0;
}

bool is_blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

LineCharacters characters_in(std::string_view line)
{
    using L = LineCharacters;
    // Blocks of 16 bytes, each compared in full with a few vector
    // instructions: bytes with the bytes beside them for two spaces.
    const auto kinds = [](ByteBlock bytes, ByteBlock beside) {
        return (matches(bytes, '<') & L::less_than_bit) | (matches(bytes, '-') & L::hyphen_bit) |
               (matches(bytes, ':') & L::colon_bit) | (matches(bytes, '@') & L::at_sign_bit) |
               ((matches(bytes, '.') | matches(bytes, 0x85)) & L::full_stop_bit) |
               ((matches(bytes, 'I') | matches(bytes, 'A')) & L::capital_bit) |
               (matches(bytes, ' ') & matches(beside, ' ') & L::two_spaces_bit);
    };
    constexpr std::size_t block = sizeof(ByteBlock);
    const char* text = line.data();
    ByteBlock found{};
    if (line.size() > block) {
        // The first block with the bytes after it, the others with the bytes
        // before them; the last block ends at the line's end, overlapping.
        found = kinds(load_block(text), load_block(text + 1));
        for (std::size_t start = block; start < line.size(); start += block) {
            const std::size_t at = std::min(start, line.size() - block);
            found |= kinds(load_block(text + at), load_block(text + at - 1));
        }
    } else {
        std::array<char, block + 1> padded{};
        std::copy(line.begin(), line.end(), padded.begin() + 1);
        found = kinds(load_block(padded.data() + 1), load_block(padded.data()));
    }
    return LineCharacters(any_of_bytes(found));
}

bool holds_kept_tag(std::string_view line) { return holds_kept_tag_in(line); }

void widen(std::string_view bytes, std::u16string& wide)
{
    wide.resize(bytes.size());
    std::transform(bytes.begin(), bytes.end(), wide.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
}

bool mark_kept_tags(std::u16string& line)
{
    if (!holds_kept_tag_in<char16_t>(line)) return false;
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
    if (any_of_chars<char16_t>(line, [](char16_t c) { return c == '-'; })) {
        replace_matches(line, scratch, 4, next_double_hyphen<char16_t>,
                        [](std::u16string& out, std::u16string_view match) {
                            out += match[0];
                            out += {u' ', em_dash_marker, u' ', match[3]};
                        });
        replace_matches(line, scratch, 3, next_spaced_hyphen<char16_t>, [](std::u16string& out, std::u16string_view) {
            out += {u' ', em_dash_marker, u' '};
        });
    }
    join_single_capitals_in(line, scratch);
}

bool holds_dash_to_replace(std::string_view line)
{
    return next_double_hyphen(line, 0) != std::string_view::npos ||
           next_spaced_hyphen(line, 0) != std::string_view::npos;
}

void join_single_capitals(std::string& line, std::string& scratch) { join_single_capitals_in(line, scratch); }

bool starts_indented_paragraph(std::u16string_view line) { return starts_indented_paragraph_in(line); }
bool starts_indented_paragraph(std::string_view line) { return starts_indented_paragraph_in(line); }

void apply_text_table(std::u16string_view line, std::string& out, bool may_hold_address, TextTableForm form)
{
    apply_text_table_to(line, out, may_hold_address, form);
}
void apply_text_table(std::string_view line, std::string& out, bool may_hold_address, TextTableForm form)
{
    apply_text_table_to(line, out, may_hold_address, form);
}

void make_heading(std::string& line)
{
    if (line.size() < 3 || line[0] != '\\' || line[1] != 'H' || line[2] < '1' || line[2] > '6') return;
    const char level = line[2];
    const std::string_view text = strip_leading_blanks(std::string_view(line).substr(3));
    line = std::string("<h") + level + " align=center>" + std::string(text) + "</h" + level + ">";
}

void squeeze_spaces(std::string& line)
{
    // Whether two spaces stand together, tested without branches so that the
    // loop vectorizes.
    const char* text = line.data();
    const std::size_t size = line.size();
    unsigned two_spaces = 0;
    for (std::size_t i = 1; i < size; ++i)
        two_spaces |= static_cast<unsigned>(text[i] == ' ') & static_cast<unsigned>(text[i - 1] == ' ');
    if (two_spaces == 0) return;
    line.erase(std::unique(line.begin(), line.end(), [](char a, char b) { return a == ' ' && b == ' '; }), line.end());
}

} // namespace velm62
