// Standard input and output as files of a run: the library converts files by
// name, so standard input is first copied into a file, and a page for
// standard output is written to a file and then copied out.
#pragma once

#include <string>

namespace velmora::cli {

// Copies all of standard input into a new file; false on any failure.
bool copy_standard_input_to(const std::string& path);

// Copies a file to standard output; false on any failure.
bool copy_to_standard_output(const std::string& path);

// The folder for temporary files that belong to no output folder.
std::string temporary_files_folder();

} // namespace velmora::cli
