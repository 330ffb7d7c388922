// The library's C functions: thin shims over the C++ converters. Each plain
// function is its "_ex" function with flags 0, Windows-1252 input.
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

velm62::InputEncoding encoding(int32_t flags)
{
    if ((flags & VELM62_INPUT_UTF8) != 0) return velm62::InputEncoding::utf8;
    if ((flags & VELM62_INPUT_AUTOMATIC) != 0) return velm62::InputEncoding::automatic;
    return velm62::InputEncoding::windows1252;
}

velm62::PageEncoding page_encoding(int32_t flags)
{
    if ((flags & VELM62_PAGE_UTF8) != 0) return velm62::PageEncoding::utf8;
    if ((flags & VELM62_PAGE_UTF8_FROM_UNICODE) != 0) return velm62::PageEncoding::follow_input;
    return velm62::PageEncoding::windows1252;
}

// No exception may cross into C; only running out of memory can throw.
template <class Convert>
int32_t guarded(Convert convert)
{
    try {
        return convert();
    } catch (...) {
        return VELM62_OUTPUT_NOT_OPENED;
    }
}

} // namespace

extern "C" VELM62_API int32_t VELM62_CALL txt2h_ex(const char* title, const char* input, const char* output,
                                                   const char* header, const char* footer,
                                                   const char* text_colour, const char* background_colour,
                                                   int32_t /*reserved*/, int32_t flags)
{
    return guarded([&] {
        // A converted text's page is titled with the output file's name.
        const std::string page_title =
            text(input).empty() ? text(title) : std::string(velm62::file_name_part(text(output)));
        return velm62::text_to_html({page_title, text(input), text(output), text(header), text(footer),
                                     text(text_colour), text(background_colour), encoding(flags),
                                     page_encoding(flags), (flags & VELM62_TEXT_MENDED) != 0});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL txt2h(const char* title, const char* input, const char* output,
                                                const char* header, const char* footer,
                                                const char* text_colour, const char* background_colour,
                                                int32_t reserved)
{
    return txt2h_ex(title, input, output, header, footer, text_colour, background_colour, reserved, 0);
}

extern "C" VELM62_API int32_t VELM62_CALL c2h_ex(const char* input, const char* output, int32_t margin_spaces,
                                                 int32_t spaces_per_tab, int32_t flags)
{
    return guarded([&] {
        return velm62::code_to_html({text(input), text(output), margin_spaces, spaces_per_tab, encoding(flags),
                                     page_encoding(flags)});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL c2h(const char* input, const char* output, int32_t margin_spaces,
                                              int32_t spaces_per_tab)
{
    return c2h_ex(input, output, margin_spaces, spaces_per_tab, 0);
}

extern "C" VELM62_API int32_t VELM62_CALL datalist_ex(const char* input, const char* output, int32_t ordered,
                                                      int32_t list_style, int32_t item_source,
                                                      int32_t number_of_items, int32_t start_number,
                                                      int32_t item_separation, int32_t add_wrapper, int32_t center,
                                                      int32_t flags)
{
    using velm62::ItemSource;
    const ItemSource source = item_source == 2   ? ItemSource::file
                              : item_source == 1 ? ItemSource::numbered
                                                 : ItemSource::blank;
    return guarded([&] {
        return velm62::data_to_list({text(input), text(output), ordered != 0, list_style, source, number_of_items,
                                     start_number, static_cast<velm62::ItemSeparation>(item_separation),
                                     add_wrapper != 0, center != 0, encoding(flags), page_encoding(flags)});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL datalist(const char* input, const char* output, int32_t ordered,
                                                   int32_t list_style, int32_t item_source, int32_t number_of_items,
                                                   int32_t start_number, int32_t item_separation,
                                                   int32_t add_wrapper, int32_t center)
{
    return datalist_ex(input, output, ordered, list_style, item_source, number_of_items, start_number,
                       item_separation, add_wrapper, center, 0);
}

extern "C" VELM62_API int32_t VELM62_CALL reg_tbl_ex(const char* input, const char* output, int32_t separator,
                                                     int32_t padding_spaces, int32_t add_wrapper,
                                                     int32_t center_text, int32_t center_table,
                                                     const char* text_colour, const char* background_colour,
                                                     int32_t width, int32_t width_in_pixels, int32_t border,
                                                     int32_t cell_padding, int32_t cell_spacing, int32_t flags)
{
    return guarded([&] {
        const velm62::DataToTableResult result = velm62::data_to_table(
            {text(input), text(output), separator, padding_spaces, add_wrapper != 0, center_text != 0,
             center_table != 0, text(text_colour), text(background_colour), width, width_in_pixels != 0, border,
             cell_padding, cell_spacing, encoding(flags), page_encoding(flags), (flags & VELM62_TABLE_CSV) != 0,
             (flags & VELM62_TABLE_HEADER_ROW) != 0});
        if (result.code != 0) return result.code;
        const long long packed = 100LL * result.size.rows + result.size.columns;
        return static_cast<int>(std::min<long long>(packed, INT_MAX));
    });
}

extern "C" VELM62_API int32_t VELM62_CALL reg_tbl(const char* input, const char* output, int32_t separator,
                                                  int32_t padding_spaces, int32_t add_wrapper, int32_t center_text,
                                                  int32_t center_table, const char* text_colour,
                                                  const char* background_colour, int32_t width,
                                                  int32_t width_in_pixels, int32_t border, int32_t cell_padding,
                                                  int32_t cell_spacing)
{
    return reg_tbl_ex(input, output, separator, padding_spaces, add_wrapper, center_text, center_table,
                      text_colour, background_colour, width, width_in_pixels, border, cell_padding, cell_spacing, 0);
}
