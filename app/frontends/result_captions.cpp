#include "result_captions.h"

namespace velmora {

namespace {

// The captions the two page tools share: outcomes of the output, header and
// footer files.
const char* page_file_caption(int code)
{
    switch (code) {
    case -5: return "Could not open header file or footer file (standard header and footer used).";
    case -4: return "Could not open footer file (standard footer used).";
    case -3: return "Could not open header file (standard header used).";
    case -2: return "Could not open output file.";
    default: return nullptr;
    }
}

std::string appears_to_be_html(const char* tag)
{
    return std::string("Input file contains \"") + tag + "\" so appears to be HTML, not text. No output file created.";
}

} // namespace

std::string template_result_caption(int code)
{
    const char* caption = page_file_caption(code);
    return caption != nullptr ? caption : "HTML template file successfully created.";
}

std::string text_to_html_result_caption(int code)
{
    switch (code) {
    case -7: return appears_to_be_html("<X-HTML>");
    case -6: return appears_to_be_html("<HTML>");
    case -1: return "Could not open input file.";
    default: break;
    }
    const char* caption = page_file_caption(code);
    return caption != nullptr ? caption : "Conversion successful.";
}

} // namespace velmora
