// The library's C functions: thin shims over the C++ converters.
#include "velm62.h"

#include "code_to_html.h"
#include "data_to_list.h"
#include "data_to_table.h"
#include "text_helpers.h"
#include "text_to_html.h"

#include <algorithm>
#include <climits>

namespace {

std::string text(const char* s) { return s != nullptr ? s : ""; }

// No exception may cross into C; only running out of memory can throw.
template <class Convert>
int32_t guarded(Convert convert)
{
    try {
        return convert();
    } catch (...) {
        return -2;
    }
}

} // namespace

extern "C" VELM62_API int32_t VELM62_CALL txt2h(const char* title, const char* input, const char* output,
                                                const char* header, const char* footer,
                                                const char* text_colour, const char* background_colour,
                                                int32_t /*reserved*/)
{
    return guarded([&] {
        // A converted text's page is titled with the output file's name.
        const std::string page_title =
            text(input).empty() ? text(title) : std::string(velm62::file_name_part(text(output)));
        return velm62::text_to_html({page_title, text(input), text(output), text(header), text(footer),
                                     text(text_colour), text(background_colour)});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL c2h(const char* input, const char* output, int32_t margin_spaces,
                                              int32_t spaces_per_tab)
{
    return guarded([&] { return velm62::code_to_html({text(input), text(output), margin_spaces, spaces_per_tab}); });
}

extern "C" VELM62_API int32_t VELM62_CALL datalist(const char* input, const char* output, int32_t ordered,
                                                   int32_t list_style, int32_t item_source, int32_t number_of_items,
                                                   int32_t start_number, int32_t item_separation,
                                                   int32_t add_wrapper, int32_t center)
{
    using velm62::ItemSource;
    const ItemSource source = item_source == 2   ? ItemSource::file
                              : item_source == 1 ? ItemSource::numbered
                                                 : ItemSource::blank;
    return guarded([&] {
        return velm62::data_to_list({text(input), text(output), ordered != 0, list_style, source, number_of_items,
                                     start_number, static_cast<velm62::ItemSeparation>(item_separation),
                                     add_wrapper != 0, center != 0});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL reg_tbl(const char* input, const char* output, int32_t separator,
                                                  int32_t padding_spaces, int32_t add_wrapper, int32_t center_text,
                                                  int32_t center_table, const char* text_colour,
                                                  const char* background_colour, int32_t width,
                                                  int32_t width_in_pixels, int32_t border, int32_t cell_padding,
                                                  int32_t cell_spacing)
{
    return guarded([&] {
        const velm62::DataToTableResult result = velm62::data_to_table(
            {text(input), text(output), separator, padding_spaces, add_wrapper != 0, center_text != 0,
             center_table != 0, text(text_colour), text(background_colour), width, width_in_pixels != 0, border,
             cell_padding, cell_spacing});
        if (result.code != 0) return result.code;
        const long long packed = 100LL * result.size.rows + result.size.columns;
        return static_cast<int>(std::min<long long>(packed, INT_MAX));
    });
}
