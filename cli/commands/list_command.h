// velmora list: HTML lists of the items in files, or blank lists.
#pragma once

#include "options/encoding_option.h"
#include "options/page_encoding_option.h"
#include "run/conversion_runner.h"

#include <string>

namespace velmora::cli {

struct ListCommand {
    FileOptions files;
    EncodingOption encoding;
    PageEncodingOption page_encoding;
    bool ordered = false;
    std::string style;       // a name of the list's kind; its default when empty
    int separation = 0;      // lines, blank, numerals, asterisks
    int number_of_items = 0; // a blank list when above 0
    bool numbered = false;
    int start_number = 1;
    bool add_wrapper = false;
    bool center = false;

    CLI::App* add_to(CLI::App& app);
    int run() const;

private:
    void check() const;
    int style_index() const;
};

} // namespace velmora::cli
