// Text to HTML: a text file (a note, an e-mail) becomes an HTML page, or a
// page template is written.
#pragma once

#include "input_decoding.h"

#include <string>

namespace velm62 {

struct TextToHtmlRequest {
    std::string title;              // the standard head's page title: Windows-1252
                                    // text in template mode, else a file name
    std::string input;              // "" selects template mode
    std::string output;
    std::string header;             // "" for the standard head
    std::string footer;             // "" for the standard end
    std::string text_colour;        // "#RRGGBB" or "" for the default
    std::string background_colour;  // "#RRGGBB" or "" for the default
    InputEncoding encoding = InputEncoding::windows1252;  // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
    // Mends what the specified bytes write wrong for a reader: "\xBA" and
    // "\xEF" as "&ordm;" and "&iuml;", every web address linked in the order
    // of its line and escaped once, and no "</blockquote>" in the standard
    // end after a custom header, which replaced the head that opened it.
    bool mended = false;
};

int text_to_html(const TextToHtmlRequest& request);

} // namespace velm62
