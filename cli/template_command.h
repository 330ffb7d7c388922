// velmora template: writes an HTML page template.
#pragma once

#include "page_options.h"

#include <string>

namespace velmora::cli {

struct TemplateCommand {
    std::string output;
    std::string title;
    PageOptions page;

    CLI::App* add_to(CLI::App& app);
    // Returns 0 when the template was written, 1 when it was not.
    int run() const;
};

} // namespace velmora::cli
