/*
 * Reads numbered, quoted texts from a data file and serves them by number. load takes the whole
 * file into memory, walks it line by line through parse_entry and collects the entries in a local
 * map, which replaces the stored one only when every line was accepted. The first bad line ends
 * the load with a code that carries its kind and line number.
 */
#include "program_texts.h"

#include "pluvex6.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace pluvex6 {

namespace {

struct Entry {
    int number;
    std::string text;
};

// The number and text of an entry line, or nothing when it is malformed.
std::optional<Entry> parse_entry(std::string_view line)
{
    std::size_t i = 0;
    long number = 0;
    // Stopping once the number passes 32767 keeps it from overflowing however many digits follow:
    // 123456789 stops at 123456 and is then rejected by the range check.
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && number <= 32767)
        number = number * 10 + (line[i++] - '0');
    if (i == 0 || number < 1 || number > 32767) return std::nullopt;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // The blanks before the quote are optional, so 5"abc" is accepted too.
    if (i == line.size() || line[i] != '"') return std::nullopt;

    std::string text;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Only blanks may follow the closing quote.
            if (line.find_first_not_of(" \t", i + 1) != std::string_view::npos) return std::nullopt;
            return Entry{static_cast<int>(number), std::move(text)};
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash at the end of the line has nothing to escape, so the entry is malformed.
        if (++i == line.size()) return std::nullopt;
        switch (line[i]) {
        // This escape adds two characters, and both count towards the length limits in load.
        case 'n': text += "\r\n"; break;
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        default: return std::nullopt;
        }
    }
    return std::nullopt; // no closing quote
}

// The failure of a line: near lines in the ranges of their kind, far lines
// with their kind above the line number, so neither spills into another.
int line_failure(int near_base, int far_kind, int line)
{
    if (line <= PLUVEX6_LAST_NEAR_LINE) return near_base - line;
    return -(far_kind * PLUVEX6_FAR_LINE + std::min(line, PLUVEX6_FAR_LINE - 1));
}

} // namespace

int ProgramTexts::load(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return PLUVEX6_NOT_OPENED;
    if (std::filesystem::is_directory(path, error)) return PLUVEX6_READ_ERROR;
    // A pipe or device would block or never end.
    if (!std::filesystem::is_regular_file(path, error)) return PLUVEX6_NOT_OPENED;
    std::ifstream file(path, std::ios::binary);
    if (!file) return PLUVEX6_NOT_OPENED;
    std::ostringstream contents;
    // Inserting an empty stream buffer would set failbit on contents, so an empty file skips the
    // copy and is caught by the data check below.
    if (file.peek() != std::ifstream::traits_type::eof()) contents << file.rdbuf();
    if (file.bad()) return PLUVEX6_READ_ERROR;
    const std::string data = contents.str();
    if (data.empty()) return PLUVEX6_EMPTY_FILE;

    try {
        // Filling a local map means that a failure part way leaves the texts of an earlier load in
        // place.
        std::unordered_map<int, std::string> texts;
        std::size_t total = 0;
        int line_number = 0;
        for (std::size_t start = 0; start < data.size();) {
            std::size_t end = data.find('\n', start);
            // The last line may lack a line break; start then lands past the end and the loop
            // stops.
            if (end == std::string::npos) end = data.size();
            std::string_view line(data.data() + start, end - start);
            start = end + 1;
            // Blank and comment lines count too, so a reported number matches the line in the
            // file.
            ++line_number;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // The blank test comes first because front() needs a non-empty line. A '#' after
            // leading blanks does not start a comment and fails as a malformed entry.
            if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;

            std::optional<Entry> entry = parse_entry(line);
            if (!entry) return line_failure(PLUVEX6_MISSING_TEXT_AT, PLUVEX6_FAR_MISSING_TEXT, line_number);
            if (entry->text.size() > max_text_length)
                return line_failure(PLUVEX6_TEXT_TOO_LONG_AT, PLUVEX6_FAR_TEXT_TOO_LONG, line_number);
            total += entry->text.size();
            if (total > max_total_length) return PLUVEX6_TOO_MUCH_TEXT;
            // emplace leaves the first entry in place and reports false when the number is already
            // there.
            if (!texts.emplace(entry->number, std::move(entry->text)).second)
                return line_failure(PLUVEX6_DUPLICATE_AT, PLUVEX6_FAR_DUPLICATE, line_number);
        }
        if (texts.empty()) return PLUVEX6_NOTHING_READ;
        texts_ = std::move(texts);
        return static_cast<int>(texts_.size());
    } catch (const std::bad_alloc&) {
        return PLUVEX6_OUT_OF_MEMORY;
    }
}

// The view points into the stored map, so it must not be used after a later load has replaced the
// texts.
std::string_view ProgramTexts::text(int n) const
{
    const auto found = texts_.find(n);
    return found == texts_.end() ? std::string_view{} : std::string_view(found->second);
}

} // namespace pluvex6
