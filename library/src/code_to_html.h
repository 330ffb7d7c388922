// Code to HTML: a program source file becomes a preformatted HTML page.
#pragma once

#include "input_decoding.h"

#include <string>

namespace velm62 {

struct CodeToHtmlRequest {
    std::string input;
    std::string output;
    int margin_spaces = 0;   // spaces before every line
    int spaces_per_tab = 0;  // spaces in place of each tab
    InputEncoding encoding = InputEncoding::windows1252;  // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
};

// 0 when the page was written, -1 input not opened, -2 output not opened, -8
// input not read.
int code_to_html(const CodeToHtmlRequest& request);

} // namespace velm62
