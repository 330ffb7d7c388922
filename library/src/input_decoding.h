// How an input file's bytes become characters, decided once per file before
// anything is written, and how each decoded character reaches the converters,
// which work on Windows-1252 bytes.
#pragma once

#include "encoding/unicode.h"
#include "velm62/conversions.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace velm62 {

enum class Decoding { windows1252, utf8, utf16le, utf16be };

using velmora::DecodedCharacter;

// Whether a page is written in UTF-8, for the request's choice and whether
// any file it is made from was read as UTF-8 or UTF-16.
constexpr bool writes_utf8(PageEncoding choice, bool made_from_unicode)
{
    return choice == PageEncoding::utf8 || (choice == PageEncoding::follow_input && made_from_unicode);
}

// How the header and footer files of a page are read: as they stand for a
// Windows-1252 page, by the automatic rule for a page that may be UTF-8.
constexpr InputEncoding source_encoding(PageEncoding choice)
{
    return choice == PageEncoding::windows1252 ? InputEncoding::windows1252 : InputEncoding::automatic;
}

struct DecodingChoice {
    Decoding decoding = Decoding::windows1252;
    std::size_t bom_length = 0;    // byte-order mark bytes skipped at the start
    bool needs_references = false; // some character has no Windows-1252 byte
    int read_error = 0;            // the error number of a failed read, or 0
};

// Reads the file from its start to the end (the first pass) and leaves it at
// its start again. A file that cannot be read twice (a pipe) is not read: the
// automatic choice is then Windows-1252, and UTF-8 may need references. A
// read that fails ends the pass with its error number in the choice.
DecodingChoice choose_decoding(std::FILE* file, InputEncoding encoding, bool can_read_twice);

// Reads up to size bytes; a short count is the end of the file, or a failure
// whose error number goes to error (EIO when the system gives none).
std::size_t read_bytes(std::FILE* file, char* bytes, std::size_t size, int& error);

// The character at the start of the bytes (UTF-8 or UTF-16 decoding).
// available holds the whole character unless the file ends first.
DecodedCharacter decode_character(const char* bytes, std::size_t available, Decoding decoding);

// A character that Windows-1252 cannot hold travels through the converters as
// reference_start, its decimal number and reference_end: two bytes that
// Windows-1252 leaves unassigned, so no decoded character gives them and no
// converter rewrites them. The output writes "&#NNN;" in their place.
inline constexpr char reference_start = '\x81';
inline constexpr char reference_end = '\x8D';

// Appends a decoded character: its Windows-1252 byte, or its reference.
void append_decoded(std::string& line, char32_t c);

// Writes bytes with every reference_start, digits, reference_end as "&#NNN;";
// write receives the pieces.
template <class Write>
void write_with_references(std::string_view bytes, Write write)
{
    for (std::size_t start = bytes.find(reference_start); start != std::string_view::npos;
         start = bytes.find(reference_start)) {
        std::size_t end = start + 1;
        while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
        if (end == start + 1 || end == bytes.size() || bytes[end] != reference_end) {
            // Not a reference: the byte goes as it stands.
            write(bytes.substr(0, start + 1));
            bytes.remove_prefix(start + 1);
            continue;
        }
        write(bytes.substr(0, start));
        write("&#");
        write(bytes.substr(start + 1, end - start - 1));
        write(";");
        bytes.remove_prefix(end + 1);
    }
    write(bytes);
}

} // namespace velm62
