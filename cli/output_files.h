// Where the command-line front end writes its pages, and how: each page goes
// into a temporary file beside its output and takes the output's place only
// when the conversion succeeded.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::cli {

// The output for an input: output_file when given, else the input's name with
// its extension replaced by ".htm", beside the input or in out_dir.
std::string output_path_for(const std::string& input, const std::string& output_file, const std::string& out_dir);

// Why an output must not be written: it exists and force is off, or it is one
// of the files the conversion reads. Empty when it may be written.
std::string refusal_to_write(const std::string& output, const std::vector<std::string>& sources, bool force);

// Runs convert on a temporary file beside output and moves the result into
// place when convert returns 0. Returns convert's code, or -2 when the
// temporary file cannot be made or moved into place.
int write_through_temporary(const std::string& output, const std::function<int(const std::string&)>& convert);

} // namespace velmora::cli
