// The one-sentence outcome of a tool run, as shown in the tool's result label
// (and printed by the command-line front end).
#pragma once

#include <string>

namespace velmora {

// The HTML Template tool's sentence for a result code of txt2h.
std::string template_result_caption(int code);

// The Text to HTML tool's sentence for a result code of txt2h.
std::string text_to_html_result_caption(int code);

} // namespace velmora
