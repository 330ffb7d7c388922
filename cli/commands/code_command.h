// velmora code: shows program source files as preformatted HTML pages.
#pragma once

#include "options/encoding_option.h"
#include "options/page_encoding_option.h"
#include "run/conversion_runner.h"

namespace velmora::cli {

struct CodeCommand {
    FileOptions files;
    EncodingOption encoding;
    PageEncodingOption page_encoding;
    int margin_spaces = 4;
    int spaces_per_tab = 4;

    CLI::App* add_to(CLI::App& app);
    int run() const;
};

} // namespace velmora::cli
