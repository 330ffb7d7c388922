// The pieces that the benchmark inputs are made of (e-mail messages, C
// functions, list items, rows of data), and the writing of a file from them.
// The Google benchmarks and the bench_inputs program share them, so that both
// measure inputs of the same shape.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace velmora::bench {

// Appends one generated piece (a message, a block of lines) to text.
using WritePiece = std::function<void(std::string& text, std::mt19937& random, std::uintmax_t number)>;

// Messages as people write them, with headers, paragraphs and a quoted reply.
void write_mail_message(std::string& text, std::mt19937& random, std::uintmax_t number);
// Messages with every line full of what the text converter rewrites: a
// worst case.
void write_dense_message(std::string& text, std::mt19937& random, std::uintmax_t number);
// C functions: indented with tabs, comparisons, strings, comments.
void write_source(std::string& text, std::mt19937& random, std::uintmax_t number);
// Comma-separated data with now and then a header row.
void write_csv(std::string& text, std::mt19937& random, std::uintmax_t number);

// List items, one writer for each item separation, in the order of the
// library's ItemSeparation: lines, blank lines, numerals, asterisks.
struct ListShape {
    const char* name;
    void (*write)(std::string& text, std::mt19937& random, std::uintmax_t number);
};
extern const std::array<ListShape, 4> list_shapes;

// Writes pieces to path until it holds at least bytes bytes; returns whether
// all of it was written. The random numbers start from the same seed every
// time, so the same writer and size always give the same file.
bool write_pieces(const std::filesystem::path& path, std::uintmax_t bytes, const WritePiece& write_piece);

} // namespace velmora::bench
