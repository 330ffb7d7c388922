// The character tables, and the text table applied to a line with the
// exemption for the line's first web address.
#include "character_tables.h"
#include "linking.h"
#include "markers.h"
#include "text_line_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// The rows are checked one by one against literal texts, as the reference function further down
// trusts text_table_entry and could not notice a wrong entry.
TEST(TextTable, Rows)
{
    // Characters may share a text: 0xB0 and 0xBA both give "&deg;", and 0x97 gives the same dash
    // as em_dash_marker. The texts are ASCII only, which apply_rows_one_by_one needs when it
    // widens them character by character.
    for (const auto& [c, text] : std::vector<std::pair<char16_t, std::string>>{
             {'&', "&amp;"},
             {'<', "&lt;"},
             {'>', "&gt;"},
             {'"', "&quot;"},
             {0x80, "&euro;"},
             {0x85, "..."},
             {0x91, "&#8216;"},
             {0x94, "&#8221;"},
             {0x97, "&#151;"},
             {0xA0, "&nbsp;"},
             {0xA5, "&yen;"},
             {0xA7, "&sect;"},
             {0xA8, "&uml;"},
             {0xA9, "&copy;"},
             {0xAB, "&laquo;"},
             {0xB0, "&deg;"},
             {0xB8, "&cedil;"},
             {0xBA, "&deg;"},
             {0xBB, "&raquo;"},
             {0xBF, "&iquest;"},
             {0xC0, "&Agrave;"},
             {0xC6, "&AElig;"},
             {0xD0, "&ETH;"},
             {0xD7, "&times;"},
             {0xDE, "&THORN;"},
             {0xDF, "&szlig;"},
             {0xEF, "'"},
             {0xF7, "&divide;"},
             {0xFF, "&yuml;"},
             {velm62::em_dash_marker, "&#151;"},
             {velm62::break_marker, "<br>"},
             {velm62::paragraph_marker, "<p>"},
             {velm62::pre_marker, "<pre>"},
             {velm62::end_pre_marker, "</pre>"},
             {velm62::rule_marker, "<hr>"},
         }) {
        // The cast shows the failing character as its code, since the output stream takes no
        // char16_t.
        EXPECT_EQ(velm62::text_table_entry(c), text) << static_cast<int>(c);
    }
    // An empty text stands for "no row". These lie between characters that do have one, such as
    // 0x96 just before 0x97, so a table shifted by one place would fail here.
    for (const char16_t c : {u'a', u'\'', u'\x81', u'\x96', u'\x9F', u'\xAA', u'\xAC', u'\xAD', u'\xB1', u'\xB5',
                             u'\xB6', u'\xB9', u'\xBC', u'\xBE'})
        EXPECT_EQ(velm62::text_table_entry(c), "") << static_cast<int>(c);
}

TEST(CodeTable, FourRows)
{
    // The same four replacements as in the text table, but here there is no address to exempt.
    EXPECT_EQ(velm62::code_table_entry('&'), "&amp;");
    EXPECT_EQ(velm62::code_table_entry('<'), "&lt;");
    EXPECT_EQ(velm62::code_table_entry('>'), "&gt;");
    EXPECT_EQ(velm62::code_table_entry('"'), "&quot;");
    // 0x85 becomes "..." in the text table but has no row here: source code keeps its bytes above
    // 0x7F as they are.
    for (const char c : {'a', '\'', '\t', '\xE9', '\x85'}) EXPECT_EQ(velm62::code_table_entry(c), "");
}

// The table as described: each row in turn replaces every occurrence of its
// character, except where the character lies in the line's first "http://"
// address as the line stands at that moment (">" and the markers are always
// replaced).
std::string apply_rows_one_by_one(std::u16string line)
{
    // "&" has to come first. Were it to follow "<", the "&lt;" just written would become
    // "&amp;lt;".
    std::vector<char16_t> rows = {'&', '<', '>', '"', 0x80, 0x85, 0x91, 0x92, 0x93, 0x94, 0x97};
    // Characters with an empty entry are left out, because replacing them by the empty text would
    // delete them from the line.
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        if (!velm62::text_table_entry(c).empty()) rows.push_back(c);
    // This counts on the marker values running without a gap from em_dash_marker up to
    // rule_marker.
    for (char16_t c = velm62::em_dash_marker; c <= velm62::rule_marker; ++c) rows.push_back(c);

    for (const char16_t row : rows) {
        const std::string_view text = velm62::text_table_entry(row);
        for (std::size_t i = 0; i < line.size();) {
            const velm62::Span address = velm62::first_web_address<char16_t>(line);
            if (line[i] != row || (address.contains(i) && row != '>' && !velm62::is_marker(row))) {
                ++i;
                continue;
            }
            line.replace(i, 1, std::u16string(text.begin(), text.end()));
            // Going past the inserted text keeps a row from acting on its own output; otherwise
            // the "&" of "&amp;" would be replaced without end.
            i += text.size();
        }
    }
    // Each character is narrowed to one byte. The markers are gone by now, and the other
    // characters must not lie above 0xFF.
    return std::string(line.begin(), line.end());
}

TEST(ApplyTextTable, AgreesWithApplyingTheRowsOneByOne)
{
    // The fixed seed gives the same lines in each run, so a failure can be repeated.
    std::mt19937 random(11);
    const std::u16string pieces[] = {u"http://",
                                     u"&gt;",
                                     u"&lt;",
                                     u"&quot;",
                                     u", ",
                                     u"&",
                                     u"<",
                                     u">",
                                     u"\"",
                                     u" ",
                                     u",",
                                     u"a",
                                     u".com",
                                     u"\u00E9",
                                     u"\u00A0",
                                     u"(",
                                     u"plain words that pass ",
                                     u"more of them",
                                     std::u16string(1, velm62::break_marker),
                                     std::u16string(1, velm62::em_dash_marker)};
    for (int round = 0; round < 20000; ++round) {
        std::u16string line;
        // From 0 to 15 pieces, so empty lines are tried too.
        const int count = static_cast<int>(random() % 16);
        for (int i = 0; i < count; ++i) line += pieces[random() % std::size(pieces)];
        std::string applied;
        velm62::apply_text_table(line, applied, true);
        ASSERT_EQ(applied, apply_rows_one_by_one(line)) << std::string(line.begin(), line.end());

        // A line without markers gives the same held as bytes, and a line
        // without a colon the same when it is known to hold no address.
        if (std::none_of(line.begin(), line.end(), [](char16_t c) { return velm62::is_marker(c); })) {
            std::string from_bytes;
            const bool may_hold_address = line.find(u':') != std::u16string::npos;
            velm62::apply_text_table(std::string(line.begin(), line.end()), from_bytes, may_hold_address);
            ASSERT_EQ(from_bytes, applied);
        }
    }
}

} // namespace
