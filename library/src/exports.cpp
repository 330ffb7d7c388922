// The library's C functions: thin shims over the C++ converters.
#include "velm62.h"

#include "text_helpers.h"
#include "text_to_html.h"

namespace {

std::string text(const char* s) { return s != nullptr ? s : ""; }

} // namespace

extern "C" VELM62_API int32_t VELM62_CALL txt2h(const char* title, const char* input, const char* output,
                                                const char* header, const char* footer,
                                                const char* text_colour, const char* background_colour,
                                                int32_t /*reserved*/)
{
    try {
        // A converted text's page is titled with the output file's name.
        const std::string page_title = text(input).empty() ? text(title) : std::string(velm62::file_name_part(text(output)));
        return velm62::text_to_html({page_title, text(input), text(output), text(header), text(footer),
                                     text(text_colour), text(background_colour)});
    } catch (...) {
        // Only running out of memory can throw; no exception may cross C.
        return velm62::text_to_html_result::output_not_opened;
    }
}
