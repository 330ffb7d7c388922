// velmora tbl: renders table designs saved by the Table Creator (.tbl files)
// as HTML, the same HTML the desktop program's "Create table" writes.
#pragma once

#include "options/page_encoding_option.h"
#include "run/conversion_runner.h"

namespace velmora::cli {

struct TableFileCommand {
    FileOptions files;
    PageEncodingOption page_encoding;

    CLI::App* add_to(CLI::App& app);
    int run() const;
};

} // namespace velmora::cli
