// velmora text: converts text files (notes, e-mail) into HTML pages.
#pragma once

#include "conversion_runner.h"
#include "encoding_option.h"
#include "page_encoding_option.h"
#include "page_options.h"

namespace velmora::cli {

struct TextCommand {
    FileOptions files;
    EncodingOption encoding;
    PageEncodingOption page_encoding;
    PageOptions page;

    CLI::App* add_to(CLI::App& app);
    int run() const;
};

} // namespace velmora::cli
