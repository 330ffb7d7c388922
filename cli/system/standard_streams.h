// Standard input and output as files of a run. The library converts files
// by name: a pipe or a regular file on standard input is read through
// /dev/stdin, and a pipe or a terminal on standard output takes the page
// through /dev/stdout as it is made. Any other stream (a socket, a named
// FIFO, a regular file on standard output, which must be appended to where
// it stands) goes through a temporary file: standard input is first copied
// into one, and a page for standard output is written to one and then
// copied out. On Windows both streams always go through a temporary file,
// in binary mode, so that a page keeps its CR LF line ends.
#pragma once

#include <string>

namespace velmora::cli {

// The name under which a conversion reads standard input directly, or ""
// when it must read a copy. A pipe can be read only once, so a conversion
// that goes back to its input's start reads a copy of one; a regular file is
// read in place when it is read from its start.
std::string direct_standard_input(bool reads_twice);

// The name under which a conversion writes its page straight to standard
// output, or "" when the page must go through a temporary file.
std::string direct_standard_output();

// Copies all of standard input into a new file; false on any failure.
bool copy_standard_input_to(const std::string& path);

// Copies a file to standard output; false on any failure.
bool copy_to_standard_output(const std::string& path);

// Whether standard input is a terminal (on Windows a console), which a run
// does not read unless told to.
bool standard_input_is_terminal();

// The folder for temporary files that belong to no output folder.
std::string temporary_files_folder();

} // namespace velmora::cli
