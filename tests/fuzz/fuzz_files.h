// The files of a fuzz run, in one folder (in memory where the system allows)
// that is removed when the run ends, and the arguments a run takes from its
// input: colours, header and footer files, outputs and option numbers.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::fuzz {

// The folder of the run's files.
const std::string& folder();

// Removes everything in the folder, so that the next run starts with it empty.
void empty_folder();

// The path of a file of the run; write also fills it with bytes.
std::string path(const char* name);
std::string write(const char* name, std::string_view bytes);

// A file that never exists.
std::string missing();

// A colour argument: none, a valid "#RRGGBB", or text that is not a colour.
std::string colour(FuzzedDataProvider& in);

// A header or footer argument: none, a missing file, a file of fuzzed
// contents, or the file named input.
std::string extra_file(FuzzedDataProvider& in, const char* name, const std::string& input);

// The output argument: mostly a file of its own, sometimes a file the call
// also reads (input), one in a missing folder, or none.
std::string output(FuzzedDataProvider& in, const std::string& input);

// An option number: mostly in low to high, sometimes just outside, sometimes
// any 32-bit value.
std::int32_t number(FuzzedDataProvider& in, std::int32_t low, std::int32_t high);

// A count of things written (items, spaces): like number, but at most a few
// thousand above high, so that one run writes megabytes, not gigabytes.
std::int32_t count(FuzzedDataProvider& in, std::int32_t low, std::int32_t high);

} // namespace velmora::fuzz
