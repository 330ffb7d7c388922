// The program texts read from a data file, by number.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace pluvex6 {

// The data file: one text per line, its number (1 to 32767), a blank and the
// text in double quotes; \" in the text stands for a quote, \\ for a
// backslash and \n for a line break. Empty lines and lines that begin with #
// are ignored.
class ProgramTexts {
public:
    static constexpr std::size_t max_text_length = 4096;
    static constexpr std::size_t max_total_length = 1 << 20;

    // Reads the file; returns the number of texts, or a failure as lt
    // returns it (pluvex6.h).
    // On failure the texts read before stay as they were.
    int load(const std::string& path);

    // Text n, empty when there is none.
    std::string_view text(int n) const;

private:
    std::unordered_map<int, std::string> texts_;
};

} // namespace pluvex6
