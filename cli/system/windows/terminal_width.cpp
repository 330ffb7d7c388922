/*
 * Measures the visible console window rather than its screen buffer, which can be wider.
 */
#include "system/terminal_width.h"

#include <windows.h>

namespace velmora::cli {

std::size_t terminal_width()
{
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console) == 0) return 0;
    // Both edges are inclusive: Left 0 and Right 119 give 120.
    return static_cast<std::size_t>(console.srWindow.Right - console.srWindow.Left + 1);
}

} // namespace velmora::cli
