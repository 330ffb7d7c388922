// Options that the page commands (text, template) share: header and footer
// files and page colours.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace velmora::cli {

struct PageOptions {
    std::string header;
    std::string footer;
    std::string text_colour;
    std::string background_colour;

    void add_to(CLI::App& command);
};

} // namespace velmora::cli
