// velmora template: writes an HTML page template.
#pragma once

#include "options/page_encoding_option.h"
#include "options/page_options.h"

#include <string>

namespace velmora::cli {

struct TemplateCommand {
    std::string output; // OUTPUT or -o
    std::string title;
    PageOptions page;
    PageEncodingOption page_encoding;
    bool force = false;
    bool quiet = false;

    CLI::App* add_to(CLI::App& app);
    int run() const;
};

} // namespace velmora::cli
