// The small text helpers the converters share.
#include "markers.h"
#include "text_helpers.h"
#include "text_line_rules.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Control characters are cut from the end only, and a space stops the cutting: "abc \t" keeps its
// space. The row with E9 85 guards against comparing plain chars, which are negative for such
// bytes where char is signed and would then count as below a space.
TEST(TextHelpers, TrimControlTail)
{
    for (const auto& [line, trimmed] : std::vector<std::pair<std::string, std::string>>{
             {"abc\r\n", "abc"},
             {"abc \t\x01\x1F", "abc "},
             {"a\rb", "a\rb"},
             {"\xE9\x85", "\xE9\x85"},
             {"\t\r", ""},
         }) {
        EXPECT_EQ(velm62::trim_control_tail(line), trimmed);
    }
}

// Blanks are spaces and tabs, but trim_space_tail removes spaces alone, so a closing tab stays.
// skip_blanks gives the index of the first other character: from 1 in "a \t b" it passes 1, 2 and
// 3 and returns 4. If only blanks follow it returns the length, and on a non-blank it returns
// where it started.
TEST(TextHelpers, BlanksAndSpaces)
{
    EXPECT_EQ(velm62::strip_leading_blanks(" \t a b \t"), "a b \t");
    EXPECT_EQ(velm62::strip_leading_blanks(" \t "), "");
    EXPECT_EQ(velm62::trim_space_tail("a b  "), "a b");
    EXPECT_EQ(velm62::trim_space_tail("a\t"), "a\t");

    EXPECT_EQ(velm62::skip_blanks("a \t b", 1), 4u);
    EXPECT_EQ(velm62::skip_blanks("a  ", 1), 3u);
    EXPECT_EQ(velm62::skip_blanks("ab", 0), 0u);
}

// Leading blanks and a plus sign are accepted, and reading stops at the first character that is no
// digit. Text without a number gives 0, so a caller cannot tell it from a written zero. A value
// too large is held at 2147483647, the largest 32-bit int.
TEST(TextHelpers, LeadingWholeNumber)
{
    for (const auto& [text, number] : std::vector<std::pair<std::string, int>>{{"50%", 50},
                                                                               {" \t75%", 75},
                                                                               {"+5", 5},
                                                                               {"x5", 0},
                                                                               {"", 0},
                                                                               {"12. Apples", 12},
                                                                               {"99999999999999999999", 2147483647}}) {
        EXPECT_EQ(velm62::leading_whole_number(text), number) << text;
    }
}

TEST(TextHelpers, StartsWithIgnoringCase)
{
    EXPECT_TRUE(velm62::starts_with_ignoring_case("a<HtMl>", 1, "<HTML>"));
    EXPECT_TRUE(velm62::starts_with_ignoring_case("\\th x", 0, "\\TH"));
    EXPECT_FALSE(velm62::starts_with_ignoring_case("<HTM", 0, "<HTML>"));
    // A start position past the end of the line has to give false, not an out-of-range access.
    EXPECT_FALSE(velm62::starts_with_ignoring_case("ab", 3, "A"));
}

// Both kinds of slash separate on every platform, and the last one of either kind counts. A path
// ending in a slash has an empty name.
TEST(TextHelpers, FileNamePart)
{
    EXPECT_EQ(velm62::file_name_part("C:\\web\\notes.htm"), "notes.htm");
    EXPECT_EQ(velm62::file_name_part("/home/ann/web/notes.htm"), "notes.htm");
    EXPECT_EQ(velm62::file_name_part("C:\\web/mixed\\x.htm"), "x.htm");
    EXPECT_EQ(velm62::file_name_part("notes.htm"), "notes.htm");
    EXPECT_EQ(velm62::file_name_part("folder/"), "");
}

// Replacing as described: search from the start again after every
// replacement, stopping where the limit would be passed.
template <class Str>
bool replace_from_the_start(Str& line, const Str& search, const Str& replacement, std::size_t limit)
{
    bool replaced = false;
    // Starting over each time also finds a match that a replacement has just formed. It ends only
    // if replacements run out, so with no limit the replacement must not contain the search text.
    for (std::size_t found; (found = line.find(search)) != Str::npos;) {
        // A limit of 0 means none. With limit 5 and a tab becoming four spaces, "\ta" may grow to
        // 2 - 1 + 4 = 5, but "a\ta" would reach 6 and stays as it is. The subtraction cannot wrap,
        // since a match was found in the line.
        if (limit > 0 && line.size() - search.size() + replacement.size() > limit) break;
        line.replace(found, search.size(), replacement);
        replaced = true;
    }
    return replaced;
}

TEST(ReplaceAll, AgreesWithSearchingFromTheStartAgain)
{
    // The fixed seed gives the same lines on every run, so a failure can be repeated. Taking
    // remainders instead of a standard distribution keeps them the same with every standard
    // library too.
    std::mt19937 random(7);
    // The parts of the tag are listed beside the whole tag, so that tags also arise from
    // neighbouring pieces and near misses are common.
    const std::string pieces[] = {"<BR>", "<", "BR", ">", "\t", "\t\t", "a", " "};
    for (int round = 0; round < 5000; ++round) {
        std::string line;
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) line += pieces[random() % std::size(pieces)];
        // Up to eleven pieces of at most four characters make lines of up to 44, so some are
        // already over a limit before the first replacement.
        for (const std::size_t limit : {0, 5, 12, 30}) {
            std::string expected = line;
            const bool expected_result = replace_from_the_start<std::string>(expected, "\t", "    ", limit);
            std::string actual = line;
            EXPECT_EQ(velm62::replace_all<char>(actual, "\t", "    ", limit), expected_result);
            EXPECT_EQ(actual, expected);
        }
        // Widening char by char is right here because all the pieces are ASCII.
        std::u16string wide(line.begin(), line.end());
        std::u16string expected = wide;
        const std::u16string marker(1, velm62::break_marker);
        const bool expected_result = replace_from_the_start<std::u16string>(expected, u"<BR>", marker, 0);
        // No limit is passed, which has to act like the 0 given to the plain version above.
        EXPECT_EQ(velm62::replace_all<char16_t>(wide, u"<BR>", marker), expected_result);
        EXPECT_EQ(wide, expected);
    }
}

// The one-pass search for the characters that start the line rules, read
// in blocks, against a plain search, on lines of every length around the
// block size with each character at every place.
TEST(CharactersIn, FindsEachCharacterWhereverItStands)
{
    struct Wanted {
        const char* what;
        std::string text;
        // A pointer to a member function, so that one loop can ask a different question for each
        // row.
        bool (velm62::LineCharacters::*flag)() const;
    };
    const Wanted wanted[] = {
        {"less than", "<", &velm62::LineCharacters::less_than},
        {"hyphen", "-", &velm62::LineCharacters::hyphen},
        {"colon", ":", &velm62::LineCharacters::colon},
        {"at sign", "@", &velm62::LineCharacters::at_sign},
        {"full stop", ".", &velm62::LineCharacters::full_stop},
        {"ellipsis", "\x85", &velm62::LineCharacters::full_stop},
        {"capital I", "I", &velm62::LineCharacters::capital},
        {"capital A", "A", &velm62::LineCharacters::capital},
        {"two spaces", "  ", &velm62::LineCharacters::two_spaces},
    };
    for (std::size_t size = 0; size <= 50; ++size) {
        const std::string plain(size, 'x');
        const velm62::LineCharacters none = velm62::characters_in(plain);
        // Letters alone may set no flag at any length, which would catch a search that reads past
        // the end of a short line.
        for (const Wanted& w : wanted) EXPECT_FALSE((none.*w.flag)()) << w.what << " in " << size;
        for (const Wanted& w : wanted) {
            // Written as a sum because the sizes are unsigned: size - w.text.size() would wrap for
            // a line shorter than the text, such as two spaces in a line of one.
            for (std::size_t at = 0; at + w.text.size() <= size; ++at) {
                std::string line = plain;
                line.replace(at, w.text.size(), w.text);
                EXPECT_TRUE((velm62::characters_in(line).*w.flag)()) << w.what << " at " << at << " of " << size;
            }
        }
        // Spaces apart are not two spaces.
        std::string spaced = plain;
        // Puts a space at every even index, so a line of 5 becomes " x x " with no two side by
        // side.
        for (std::size_t at = 0; at < size; at += 2) spaced[at] = ' ';
        EXPECT_FALSE(velm62::characters_in(spaced).two_spaces()) << size;
    }
}

} // namespace
