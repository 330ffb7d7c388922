// How wide the terminal is that standard output shows on, for help texts
// wrapped to it.
#pragma once

#include <cstddef>

namespace velmora::cli {

// The columns of the terminal (on Windows the console window) on standard
// output; 0 when standard output is no terminal or its width is unknown.
std::size_t terminal_width();

} // namespace velmora::cli
