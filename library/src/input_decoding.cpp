#include "input_decoding.h"

#include "encoding/windows1252.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace velm62 {

namespace {

unsigned char byte_at(const char* bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

// What the first pass learns of a file read as UTF-8.
class Utf8Scan {
public:
    // Scans bytes; returns how many it took. Unless at_end, a sequence that
    // may be cut off at the end is left for the next call.
    std::size_t scan(const char* bytes, std::size_t size, bool at_end)
    {
        std::size_t i = 0;
        while (i < size) {
            // Runs of ASCII go by in chunks the compiler can vectorize.
            while (i + 32 <= size) {
                unsigned char any = 0;
                for (std::size_t k = 0; k < 32; ++k) any |= byte_at(bytes, i + k);
                if (any & 0x80) break;
                i += 32;
            }
            if (i == size) break;
            if (byte_at(bytes, i) < 0x80) {
                ++i;
                continue;
            }
            if (size - i < 4 && !at_end) break;
            const DecodedCharacter d = velmora::decode_utf8(bytes + i, size - i);
            non_ascii = true;
            if (d.length == 0)
                valid = false;
            else if (velmora::windows1252_byte(d.c) < 0)
                beyond_windows1252 = true;
            i += d.length == 0 ? 1 : d.length;
        }
        return i;
    }

    bool valid = true;
    bool non_ascii = false;
    bool beyond_windows1252 = false;
};

// Goes back to the start of the file for the conversion's own reading; 0, or
// the error number of a failed seek.
int back_to_start(std::FILE* file)
{
    errno = 0;
    return std::fseek(file, 0, SEEK_SET) == 0 ? 0 : errno != 0 ? errno : EIO;
}

} // namespace

DecodingChoice choose_decoding(std::FILE* file, InputEncoding encoding, bool can_read_twice)
{
    if (encoding == InputEncoding::windows1252) return {};
    if (!can_read_twice)
        return encoding == InputEncoding::utf8 ? DecodingChoice{Decoding::utf8, 0, true} : DecodingChoice{};

    // Room for a block and the few bytes kept from the one before.
    constexpr std::size_t block_size = 1 << 16;
    std::vector<char> block(block_size + 4);
    int error = 0;
    std::size_t got = read_bytes(file, block.data(), block_size, error);
    if (error != 0) return {.read_error = error};
    const auto starts_with = [&](std::string_view mark) {
        return got >= mark.size() && std::string_view(block.data(), mark.size()) == mark;
    };
    DecodingChoice choice;
    if (encoding == InputEncoding::automatic && (starts_with("\xFF\xFE") || starts_with("\xFE\xFF"))) {
        if (const int failed = back_to_start(file)) return {.read_error = failed};
        return {starts_with("\xFF\xFE") ? Decoding::utf16le : Decoding::utf16be, 2, true};
    }
    choice.bom_length = starts_with("\xEF\xBB\xBF") ? 3 : 0;

    // A sequence cut off at a block's end moves to the front of the next.
    Utf8Scan scan;
    std::size_t from = choice.bom_length;
    bool at_end = got < block_size;
    for (;;) {
        const std::size_t taken = from + scan.scan(block.data() + from, got - from, at_end);
        // A byte that is not UTF-8 settles the automatic choice: Windows-1252.
        if (at_end || (encoding == InputEncoding::automatic && !scan.valid)) break;
        const std::size_t kept = got - taken;
        std::copy(block.begin() + static_cast<std::ptrdiff_t>(taken), block.begin() + static_cast<std::ptrdiff_t>(got),
                  block.begin());
        const std::size_t more = read_bytes(file, block.data() + kept, block_size, error);
        if (error != 0) return {.read_error = error};
        got = kept + more;
        at_end = more < block_size;
        from = 0;
    }
    if (const int failed = back_to_start(file)) return {.read_error = failed};

    if (encoding == InputEncoding::utf8) {
        choice.decoding = Decoding::utf8;
        choice.needs_references = !scan.valid || scan.beyond_windows1252;
    } else if (scan.valid && (scan.non_ascii || choice.bom_length > 0)) {
        choice.decoding = Decoding::utf8;
        choice.needs_references = scan.beyond_windows1252;
    } else {
        choice = {};
    }
    return choice;
}

std::size_t read_bytes(std::FILE* file, char* bytes, std::size_t size, int& error)
{
    errno = 0;
    const std::size_t got = std::fread(bytes, 1, size, file);
    if (got < size && std::ferror(file)) error = errno != 0 ? errno : EIO;
    return got;
}

DecodedCharacter decode_character(const char* bytes, std::size_t available, Decoding decoding)
{
    if (available == 0) return {};
    const auto as_windows1252 = [bytes] {
        return DecodedCharacter{velmora::windows1252_character(byte_at(bytes, 0)), 1};
    };
    switch (decoding) {
    case Decoding::utf8: {
        const DecodedCharacter d = velmora::decode_utf8(bytes, available);
        return d.length > 0 ? d : as_windows1252();
    }
    case Decoding::utf16le: return velmora::decode_utf16(bytes, available, true);
    case Decoding::utf16be: return velmora::decode_utf16(bytes, available, false);
    default: return as_windows1252();
    }
}

void append_decoded(std::string& line, char32_t c)
{
    const int byte = velmora::windows1252_byte(c);
    if (byte >= 0) {
        line += static_cast<char>(byte);
        return;
    }
    line += reference_start;
    line += std::to_string(static_cast<unsigned long>(c));
    line += reference_end;
}

} // namespace velm62
