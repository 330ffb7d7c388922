// Text from outside the program (file names, reasons read from files) made
// safe to print as part of one line: it can neither break the line nor send
// control sequences to the terminal.
#pragma once

#include <string>
#include <string_view>

namespace velmora::cli {

// A file name as it is when it holds no control character; otherwise in
// double quotes with C escapes ("a\nb", "\033[1m"), as `ls` shows such names.
std::string shown_name(std::string_view name);

// Text with each control character replaced by "?".
std::string printable(std::string_view text);

} // namespace velmora::cli
