// Text the program writes into files is Windows-1252. A character that
// Windows-1252 cannot hold is written as an HTML numeric character reference
// ("&#8364;" style), so nothing is lost.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Converts UTF-8 text to Windows-1252. Bytes that are not valid UTF-8 are
// taken to be Windows-1252 already and pass through unchanged.
std::string utf8_to_windows1252(std::string_view utf8);

// UTF-8 text as a UTF-8 page writes it: the numeric character references
// of characters that Windows-1252 lacks, as utf8_to_windows1252 writes them
// ("&#10003;"), become the characters again, so that text that went through
// Windows-1252 reads as it did; every other reference and byte stays.
std::string with_references_as_characters(std::string_view utf8);

// Whether the bytes are valid UTF-8 throughout.
bool is_valid_utf8(std::string_view text);

// A whole text read as every input file is read: one that starts with a
// UTF-16 byte-order mark is UTF-16, one that is valid UTF-8 holding a
// non-ASCII character is UTF-8 (a byte-order mark dropped), any other is
// Windows-1252 already. Gives the text in Windows-1252, a character it lacks
// as its numeric reference (as utf8_to_windows1252 writes it), and whether
// the text was decoded from UTF-8 or UTF-16.
struct Windows1252Text {
    std::string bytes;
    bool decoded = false;
};
Windows1252Text input_text_as_windows1252(std::string_view text);

// Converts Windows-1252 text to UTF-8. The five codes Windows-1252 leaves
// unassigned become the control characters of the same number.
std::string windows1252_to_utf8(std::string_view text);

} // namespace velmora
