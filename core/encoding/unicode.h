// UTF-8 and UTF-16, decoded and encoded in one place for the library, core/
// and cli/. Inline, since the library's loops decode every non-ASCII character.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

inline constexpr char32_t replacement_character = 0xFFFD;

struct DecodedCharacter {
    char32_t c = 0;
    std::size_t length = 0; // bytes taken; 0 when there are none
};

// The character of a valid UTF-8 sequence at the start of bytes and its
// length, or a length of 0 when the sequence is not valid: an overlong form,
// a surrogate, a number past U+10FFFF, or one cut off by available.
inline DecodedCharacter decode_utf8(const char* bytes, std::size_t available)
{
    const auto byte_at = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte_at(0);
    if (first < 0x80) return {first, 1};
    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80;  // the second byte's range rules out overlong
    unsigned char high = 0xBF; // forms, surrogates and numbers past U+10FFFF
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        c = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        c = first & 0x0F;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        c = first & 0x07;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (available < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte_at(i);
        if (b < low || b > high) return {};
        low = 0x80;
        high = 0xBF;
        c = (c << 6) | (b & 0x3F);
    }
    return {c, length};
}

// Whether the bytes are valid UTF-8 throughout.
inline bool is_valid_utf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const DecodedCharacter d = decode_utf8(bytes.data() + i, bytes.size() - i);
        if (d.length == 0) return false;
        i += d.length;
    }
    return true;
}

// The UTF-8 form of a character, at most four bytes, written to out; returns
// its length. A surrogate or a number past U+10FFFF, which is no character,
// is written as U+FFFD.
inline std::size_t encode_utf8(char32_t c, char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = replacement_character;
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// The character at the start of UTF-16 bytes after their byte-order mark
// and the bytes it takes: a surrogate without its partner is U+FFFD for its
// two bytes, a last odd byte U+FFFD for itself.
inline DecodedCharacter decode_utf16(const char* bytes, std::size_t available, bool little_endian)
{
    if (available == 0) return {};
    if (available < 2) return {replacement_character, available};
    const auto unit = [bytes, little_endian](std::size_t i) -> char32_t {
        const char32_t a = static_cast<unsigned char>(bytes[i]);
        const char32_t b = static_cast<unsigned char>(bytes[i + 1]);
        return little_endian ? a | (b << 8) : (a << 8) | b;
    };
    const char32_t first = unit(0);
    if (first < 0xD800 || first > 0xDFFF) return {first, 2};
    if (first <= 0xDBFF && available >= 4) {
        const char32_t second = unit(2);
        if (second >= 0xDC00 && second <= 0xDFFF) return {0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), 4};
    }
    return {replacement_character, 2};
}

} // namespace velmora
