// Options that the page commands (text, template) share: header and footer
// files and page colours.
#pragma once

#include "run/run_checks.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace velmora::cli {

struct PageOptions {
    std::string header;
    std::string footer;
    std::string text_colour;
    std::string background_colour;

    void add_to(CLI::App& command);

    // The header and footer files, which a run reads besides its inputs.
    std::vector<NamedFile> files_read() const;
};

} // namespace velmora::cli
