// velmora text: converts text files (notes, e-mail) into HTML pages.
#pragma once

#include "options/encoding_option.h"
#include "options/page_encoding_option.h"
#include "options/page_options.h"
#include "run/conversion_runner.h"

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
