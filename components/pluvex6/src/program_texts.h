// The program texts read from a data file, by number.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace pluvex6 {

namespace load_result {
inline constexpr int nothing_read = 0;
inline constexpr int not_opened = -1;
inline constexpr int too_much_text = -3;
inline constexpr int empty_file = -6;
inline constexpr int read_error = -7;
inline constexpr int out_of_memory = -8;
// Added to the negated line number, for lines up to 500.
inline constexpr int missing_text_at = -500;
inline constexpr int text_too_long_at = -1000;
inline constexpr int duplicate_at = -1500;
inline constexpr int last_near_line = 500;
// Beyond line 500: -(kind x far_line + line).
inline constexpr int far_line = 100'000'000;
inline constexpr int far_missing_text = 1;
inline constexpr int far_text_too_long = 2;
inline constexpr int far_duplicate = 3;
} // namespace load_result

// The data file: one text per line, its number (1 to 32767), a blank and the
// text in double quotes; \" in the text stands for a quote, \\ for a
// backslash and \n for a line break. Empty lines and lines that begin with #
// are ignored.
class ProgramTexts {
public:
    static constexpr std::size_t max_text_length = 4096;
    static constexpr std::size_t max_total_length = 1 << 20;

    // Reads the file; returns the number of texts, or a load_result code.
    // On failure the texts read before stay as they were.
    int load(const std::string& path);

    // Text n, empty when there is none.
    std::string_view text(int n) const;

private:
    std::unordered_map<int, std::string> texts_;
};

} // namespace pluvex6
