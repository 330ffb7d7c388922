// Table files: a designed table with its options and output file name, in
// the text format the Table Creator saves and loads (Windows-1252, CR LF).
// Plain C++, shared by the desktop program and the command line.
#pragma once

#include "table/table_design.h"
#include "table/table_options.h"

#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// What a table file holds. The design's size is the table's size; only its
// cells inside that size are saved.
struct TableFile {
    TableOptions options;
    TableDesign design;
    std::string output_file; // the Table Creator's output file field
};

// The text of a table file.
std::string table_file_text(const TableFile& table);

// Reads the text of a table file. A text that breaks the format (a missing
// line, a value that is not a whole number or is out of its range, a size
// outside 1 to 20) or whose cells break the span and alignment rules gives a
// one-line reason instead.
std::variant<TableFile, std::string> read_table_file_text(std::string_view text);

// Writes the file through a temporary file beside it, which reaches the disk
// before it takes the file's name (the folder is synced after), so that a
// failed save or a crash leaves an earlier file of the name as it was.
// Returns false on failure.
bool SaveTableFile(const std::string& path, const TableFile& table);

// Reads a table file; a file that cannot be read gives its reason too.
std::variant<TableFile, std::string> LoadTableFile(const std::string& path);

} // namespace velmora
