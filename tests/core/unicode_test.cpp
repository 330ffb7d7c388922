// The one UTF-8 and UTF-16 decoder and the one Windows-1252 table, which the
// library, core/ and cli/ share: the edges of each.
#include "encoding/unicode.h"
#include "encoding/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmora::DecodedCharacter;

// A refused row gives 0 for c only to fill the field: the test compares c only when length is
// above 0.
struct DecodingCase {
    std::string bytes;
    char32_t c;
    std::size_t length; // 0: not valid
};

TEST(DecodeUtf8, TakesValidSequencesAndRefusesTheRest)
{
    // The valid rows stand at the edges of each length: 0x7F is the last one-byte character, 0x80
    // and 0x7FF the first and last of two bytes, 0x10000 and 0x10FFFF those of four. 0xD7FF is the
    // last character before the surrogates.
    for (const auto& [bytes, c, length] : std::vector<DecodingCase>{
             {"A", U'A', 1},
             {"\x7F", 0x7F, 1},
             {"\xC2\x80", 0x80, 2},
             {"\xDF\xBF", 0x7FF, 2},
             {"\xE0\xA0\x80", 0x800, 3},
             {"\xED\x9F\xBF", 0xD7FF, 3},
             {"\xEF\xBF\xBF", 0xFFFF, 3},
             {"\xF0\x90\x80\x80", 0x10000, 4},
             {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
             {"\x80", 0, 0},             // a continuation byte first
             {"\xC1\xBF", 0, 0},         // overlong two bytes
             {"\xE0\x9F\xBF", 0, 0},     // overlong three bytes
             {"\xF0\x8F\xBF\xBF", 0, 0}, // overlong four bytes
             {"\xED\xA0\x80", 0, 0},     // a surrogate
             {"\xF4\x90\x80\x80", 0, 0}, // past U+10FFFF
             {"\xF5\x80\x80\x80", 0, 0}, // no lead byte
             {"\xE2\x82", 0, 0},         // cut off
             {"\xC3\x28", 0, 0},         // not a continuation byte
         }) {
        const DecodedCharacter d = velmora::decode_utf8(bytes.data(), bytes.size());
        EXPECT_EQ(d.length, length) << testing::PrintToString(bytes);
        if (length > 0) {
            EXPECT_EQ(d.c, c) << testing::PrintToString(bytes);
        }
        // This holds only because each row is exactly one sequence. A valid row with a stray byte
        // after it would still decode to its length, yet fail as a whole text.
        EXPECT_EQ(velmora::is_valid_utf8(bytes), length > 0) << testing::PrintToString(bytes);
    }
}

TEST(EncodeUtf8, WritesWhatTheDecoderReadsBack)
{
    for (const char32_t c : {U'\0', U'A', char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
                             char32_t{0x10000}, char32_t{0x10FFFF}}) {
        // Four bytes hold the longest sequence, that of U+10FFFF. No room is left for a
        // terminating NUL, so the returned length must go along with the array.
        char bytes[4];
        const std::size_t length = velmora::encode_utf8(c, bytes);
        const DecodedCharacter d = velmora::decode_utf8(bytes, length);
        EXPECT_EQ(d.length, length) << static_cast<unsigned>(c);
        EXPECT_EQ(d.c, c) << static_cast<unsigned>(c);
    }
    // No character: the replacement character.
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        char bytes[4];
        // The call fills the array before the string's constructor reads it, as arguments are
        // evaluated first. EF BF BD is U+FFFD in UTF-8.
        EXPECT_EQ(std::string(bytes, velmora::encode_utf8(c, bytes)), "\xEF\xBF\xBD") << static_cast<unsigned>(c);
    }
}

TEST(DecodeUtf16, PairsSurrogatesAndReplacesLoneOnes)
{
    struct Utf16Case {
        std::string bytes; // little-endian
        char32_t c;
        std::size_t length;
    };
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate takes
    // only its own 2 bytes, so the unit after it is left to be decoded next. Rows with a NUL byte
    // need an explicit size, and "A" stands in a literal of its own because \xD8A would read as
    // one escape.
    for (const auto& [bytes, c, length] : std::vector<Utf16Case>{
             {std::string("A\0", 2), U'A', 2},
             {"\xAC\x20", 0x20AC, 2},
             {std::string("\x3D\xD8\x00\xDE", 4), 0x1F600, 4},
             {"\x3D\xD8"
              "A",
              0xFFFD, 2}, // a high surrogate cut off
             {std::string("\x3D\xD8"
                          "A\0",
                          4),
              0xFFFD, 2},                             // no low surrogate after it
             {std::string("\x00\xDE", 2), 0xFFFD, 2}, // a lone low surrogate
             {"A", 0xFFFD, 1},                        // a last odd byte
         }) {
        const DecodedCharacter little = velmora::decode_utf16(bytes.data(), bytes.size(), true);
        EXPECT_EQ(little.c, c) << testing::PrintToString(bytes);
        EXPECT_EQ(little.length, length) << testing::PrintToString(bytes);
        std::string swapped = bytes;
        // Swapping each pair turns the row into big-endian, with the same result expected. An odd
        // last byte has no partner and stays in place.
        for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
        const DecodedCharacter big = velmora::decode_utf16(swapped.data(), swapped.size(), false);
        EXPECT_EQ(big.c, c) << testing::PrintToString(bytes);
        EXPECT_EQ(big.length, length) << testing::PrintToString(bytes);
    }
}

TEST(Windows1252Table, EveryAssignedByteIsItsCharactersByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        // These five bytes still decode to some character, but that character must not map back to
        // a byte, hence -1.
        const bool unassigned = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        const char32_t c = velmora::windows1252_character(static_cast<unsigned char>(byte));
        EXPECT_EQ(velmora::windows1252_byte(c), unassigned ? -1 : byte) << byte;
    }
    // The loop above would also pass if two entries of the table were exchanged, so a few are
    // pinned to fixed values. 0x100 is the first value past one byte: cut to 8 bits it would
    // wrongly give 0.
    EXPECT_EQ(velmora::windows1252_character(0x80), 0x20AC);
    EXPECT_EQ(velmora::windows1252_character(0x9F), 0x0178);
    EXPECT_EQ(velmora::windows1252_byte(0x2122), 0x99);
    EXPECT_EQ(velmora::windows1252_byte(0x100), -1);
}

} // namespace
