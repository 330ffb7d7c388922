// Options that the page commands (text, template) share: header and footer
// files, page colours, replacing existing files.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace velmora::cli {

struct PageOptions {
    std::string header;
    std::string footer;
    std::string text_colour;
    std::string background_colour;
    bool force = false;
};

void add_page_options(CLI::App& command, PageOptions& options);

// Prints one outcome line, "INPUT -> OUTPUT: sentence" or "OUTPUT: sentence".
void print_outcome(const std::string& input, const std::string& output, const std::string& sentence);

} // namespace velmora::cli
