// velmora text: converts text files (notes, e-mail) into HTML pages.
#pragma once

#include "page_options.h"

#include <string>
#include <vector>

namespace velmora::cli {

struct TextCommand {
    std::vector<std::string> inputs;
    std::string output;
    std::string out_dir;
    PageOptions page;

    CLI::App* add_to(CLI::App& app);
    // Returns 0 when every file was converted, 1 when any was not.
    int run() const;
};

} // namespace velmora::cli
