// Unicode text written into Windows-1252 files.
#include "encoding/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf8ToWindows1252, Cases)
{
    for (const auto& [utf8, cp1252] : std::vector<std::pair<std::string, std::string>>{
             {"plain", "plain"},
             {"caf\xC3\xA9 \xC2\xA0", "caf\xE9 \xA0"},
             {"\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xA0", "\x80 \x93q\x94 \x8A"},
             {"\xCE\xA9 \xF0\x9F\x98\x80", "&#937; &#128512;"},
             {"\xC2\x81", "&#129;"},
             {"bad \xE9 byte", "bad \xE9 byte"},
             {"cut \xE2\x82", "cut \xE2\x82"},
             {"overlong \xC0\xAF", "overlong \xC0\xAF"},
         }) {
        EXPECT_EQ(velmora::utf8_to_windows1252(utf8), cp1252) << utf8;
    }
}

} // namespace

namespace {

TEST(Windows1252ToUtf8, Cases)
{
    EXPECT_EQ(velmora::windows1252_to_utf8("plain"), "plain");
    EXPECT_EQ(velmora::windows1252_to_utf8("caf\xE9 \x80 \x93q\x94 \x81"),
              "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC2\x81");
    // Every byte that Windows-1252 assigns comes back as it was.
    std::string assigned;
    for (int c = 1; c < 256; ++c)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) assigned += static_cast<char>(c);
    EXPECT_EQ(velmora::utf8_to_windows1252(velmora::windows1252_to_utf8(assigned)), assigned);
}

} // namespace

namespace {

// What went through Windows-1252 reads in a UTF-8 page as it did before.
TEST(WithReferencesAsCharacters, Cases)
{
    for (const auto& [text, page] : std::vector<std::pair<std::string, std::string>>{
             {"plain &amp; &#160; &#8364;", "plain &amp; &#160; &#8364;"},
             {"&#937; &#128512;", "\xCE\xA9 \xF0\x9F\x98\x80"},
             {"&#129; &#55296; &#1114112;", "&#129; &#55296; &#1114112;"},
             {"&#; &#12 &#99999999;", "&#; &#12 &#99999999;"},
             {"caf\xC3\xA9", "caf\xC3\xA9"},
         }) {
        EXPECT_EQ(velmora::with_references_as_characters(text), page) << text;
    }
    const std::string characters = "\xE2\x9C\x93 \xCE\xB1 \xE2\x82\xAC \xF0\x9F\x98\x80 caf\xC3\xA9";
    EXPECT_EQ(
        velmora::with_references_as_characters(velmora::windows1252_to_utf8(velmora::utf8_to_windows1252(characters))),
        characters);
}

} // namespace

namespace {

// A whole input text read by the automatic rule, into Windows-1252.
TEST(InputTextAsWindows1252, Cases)
{
    struct Case {
        std::string text;
        std::string bytes;
        bool decoded;
    };
    for (const Case& k : std::vector<Case>{
             {"plain", "plain", false},
             {"caf\xE9", "caf\xE9", false},                    // not UTF-8: Windows-1252 already
             {"caf\xC3\xA9 \xC5\x99", "caf\xE9 &#345;", true}, // UTF-8
             {"\xEF\xBB\xBFplain", "plain", true},             // the mark alone says UTF-8
             {"\xEF\xBB\xBF"
              "caf\xE9",
              "\xEF\xBB\xBF"
              "caf\xE9",
              false},                                                             // a mark, then no UTF-8
             {std::string("\xFF\xFEh\0\x59\x01", 6), "h&#345;", true},            // UTF-16LE
             {std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "h&#128512;", true}, // UTF-16BE, a pair
             {std::string("\xFF\xFE\x00\xD8h\0", 6), "&#65533;h", true},          // a lone surrogate
             {std::string("\xFF\xFEh\0x", 5), "h&#65533;", true},                 // an odd last byte
         }) {
        const velmora::Windows1252Text read = velmora::input_text_as_windows1252(k.text);
        EXPECT_EQ(read.bytes, k.bytes) << k.text;
        EXPECT_EQ(read.decoded, k.decoded) << k.text;
    }
}

} // namespace
