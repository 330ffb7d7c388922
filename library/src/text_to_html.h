// Text to HTML: a text file (a note, an e-mail) becomes an HTML page, or a
// page template is written.
#pragma once

#include "input_decoding.h"

#include <string>

namespace velm62 {

struct TextToHtmlRequest {
    std::string title;              // the standard head's page title
    std::string input;              // "" selects template mode
    std::string output;
    std::string header;             // "" for the standard head
    std::string footer;             // "" for the standard end
    std::string text_colour;        // "#RRGGBB" or "" for the default
    std::string background_colour;  // "#RRGGBB" or "" for the default
    InputEncoding encoding = InputEncoding::windows1252;  // of the input file
};

namespace text_to_html_result {
inline constexpr int done = 0;
inline constexpr int input_not_opened = -1;
inline constexpr int output_not_opened = -2;
inline constexpr int header_not_opened = -3;
inline constexpr int footer_not_opened = -4;
inline constexpr int header_and_footer_not_opened = -5;
inline constexpr int input_is_html = -6;
inline constexpr int input_is_x_html = -7;
} // namespace text_to_html_result

int text_to_html(const TextToHtmlRequest& request);

} // namespace velm62
