// Writes a designed table as HTML: one table of the design's current size,
// optionally in a minimal page and centred, in the classic or the HTML5 page
// style. Plain C++, shared by the desktop program and the command line.
#pragma once

#include "encoding/page_encoding.h"
#include "table/table_design.h"
#include "table/table_options.h"
#include "text/page_style.h"

#include <string>
#include <string_view>

namespace velmora {

// The result sentences.
inline constexpr const char* table_written = "HTML for table written.";
inline constexpr const char* table_nothing_written = "Failure: Nothing written";

struct TableWriteResult {
    bool created = false; // the file holds the whole table
    std::string caption;  // table_written, table_nothing_written or "Failure: Error #N"
};

// The HTML of the design, lines ending in CR LF. A classic page is in
// Windows-1252 with numeric character references for characters it cannot
// hold, or in UTF-8, its page (with the HTML wrapper) declaring so first in
// its head. An HTML5 page is always UTF-8 (encoding plays no part) and names
// its language, a tag such as "en" or "pt-BR", in its html element.
std::string table_html(const TableDesign& design, const TableOptions& options,
                       PageEncoding encoding = PageEncoding::windows1252, PageStyle style = PageStyle::classic,
                       std::string_view language = "en");

// Writes table_html into the file (created anew) and checks every write and
// the close. The caption reports the stage a failure happened in: 2 opening
// the file, 3 the page and table start, 4 the rows; a file left empty or
// missing reports that nothing was written.
TableWriteResult WriteTableHtml(const TableDesign& design, const TableOptions& options, const std::string& path,
                                PageEncoding encoding = PageEncoding::windows1252, PageStyle style = PageStyle::classic,
                                std::string_view language = "en");

} // namespace velmora
