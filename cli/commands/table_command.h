// velmora table: HTML tables of the values in delimited data files.
#pragma once

#include "options/encoding_option.h"
#include "options/page_encoding_option.h"
#include "run/conversion_runner.h"

#include <string>

namespace velmora::cli {

struct TableCommand {
    FileOptions files;
    EncodingOption encoding;
    PageEncodingOption page_encoding;
    bool csv = false;
    bool header_row = false;
    int separator = ',';
    int padding_spaces = 2;
    bool add_wrapper = false;
    bool center_text = false;
    bool center_table = false;
    std::string text_colour;
    std::string background_colour;
    std::string width = "none"; // pixels, or a percentage with "%"
    std::string border = "1";
    std::string cell_padding = "4";
    std::string cell_spacing = "4";

    CLI::App* add_to(CLI::App& app);
    int run() const;
};

} // namespace velmora::cli
