// --page-encoding: which encoding a page is written in.
#pragma once

#include "encoding/page_encoding.h"

#include <CLI/CLI.hpp>

namespace velmora::cli {

struct PageEncodingOption {
    enum Choice { automatic, utf8, windows1252 };
    int choice = automatic;

    // Adds --page-encoding auto|utf-8|windows-1252 to a command;
    // made_from_files tells whether its pages are made from files (the
    // converters) or from none (the template, a blank list, a table design).
    void add_to(CLI::App& command, bool made_from_files);

    // A converter's page: auto writes UTF-8 when a file it is made from is
    // read as UTF-8 or UTF-16.
    PageEncoding of_converted_page() const;
    // A page made from no file (but a header or footer): auto follows the
    // locale, and on a locale that is not UTF-8 the header and footer.
    PageEncoding of_page_of_no_file() const;
    // The encoding of a table design's page: auto follows the locale.
    PageEncoding of_table_design() const;
};

} // namespace velmora::cli
