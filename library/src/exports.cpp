// The library's C functions: thin shims over the C++ converters that refuse
// integers outside their ranges. Each plain function is its "_ex" function
// with flags 0, Windows-1252 input, and its failures that older callers do
// not know reported as "output not opened".
#include "velm62.h"

#include "text_helpers.h"
#include "velm62/conversions.h"

#include <algorithm>
#include <climits>

namespace {

// A null pointer takes the fallback literal, because constructing std::string from null is
// undefined. The result is an owned copy, so a request built from it does not depend on the
// caller's pointer.
std::string text(const char* s) { return s != nullptr ? s : ""; }

// The order of the tests decides when both bits are set: UTF-8 wins over automatic. With neither
// bit, as in flags 0, the input is read as Windows-1252.
velm62::InputEncoding encoding(int32_t flags)
{
    if ((flags & VELM62_INPUT_UTF8) != 0) return velm62::InputEncoding::utf8;
    if ((flags & VELM62_INPUT_AUTOMATIC) != 0) return velm62::InputEncoding::automatic;
    return velm62::InputEncoding::windows1252;
}

// UTF-8 output wins when both bits are set. With follow_input the choice is left open here and
// made by the converter once the input is open, as data_to_table does by passing is_decoded() to
// writes_utf8.
velm62::PageEncoding page_encoding(int32_t flags)
{
    if ((flags & VELM62_PAGE_UTF8) != 0) return velm62::PageEncoding::utf8;
    if ((flags & VELM62_PAGE_UTF8_FROM_UNICODE) != 0) return velm62::PageEncoding::follow_input;
    return velm62::PageEncoding::windows1252;
}

// The flags each "_ex" function knows.
constexpr int32_t encoding_flags =
    VELM62_INPUT_AUTOMATIC | VELM62_INPUT_UTF8 | VELM62_PAGE_UTF8_FROM_UNICODE | VELM62_PAGE_UTF8;
// The table and text bits are kept out of encoding_flags, so that a function they mean nothing to
// refuses them instead of ignoring them.
constexpr int32_t table_flags = encoding_flags | VELM62_TABLE_CSV | VELM62_TABLE_HEADER_ROW;
constexpr int32_t text_flags = encoding_flags | VELM62_TEXT_MENDED;

// Both ends belong to the range.
bool in_range(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
// Masking out the known bits leaves only foreign ones, and a single one is enough to refuse the
// call. A new flag therefore has to be added to a function's mask before that function will accept
// it.
bool knows_flags(int32_t flags, int32_t known) { return (flags & ~known) == 0; }
// Left out or low to high.
bool unset_or_in_range(int32_t value, int32_t low, int32_t high)
{
    // VELM62_NOT_SPECIFIED lies outside the range yet passes; write_table_start compares with the
    // same constant and then leaves the attribute out.
    return value == VELM62_NOT_SPECIFIED || in_range(value, low, high);
}

// No exception may cross into C; only running out of memory can throw.
template <class Convert>
int32_t guarded(bool parameters_in_range, Convert convert)
{
    // This comes before convert is run, so a refused call opens no file and leaves an existing
    // output as it was.
    if (!parameters_in_range) return VELM62_PARAMETER_OUT_OF_RANGE;
    try {
        // The callers' lambdas build their request strings inside this call, so running out of
        // memory while copying parameters is caught too. They capture by reference, which holds
        // because convert is run before guarded returns.
        return convert();
    } catch (...) {
        return VELM62_OUTPUT_NOT_OPENED;
    }
}

// A plain function's result: the failures only "_ex" callers know become
// "output not opened", which every caller reads as a failure (the output is
// then incomplete or, before it was opened, untouched).
int32_t plain_result(int32_t result)
{
    // Both bounds are inclusive and the codes are negative, so the test reads downwards from
    // VELM62_INPUT_NOT_READ. For example, -8 becomes -2, while -1 (input not opened) and counts of
    // zero or more pass through unchanged.
    return result <= VELM62_INPUT_NOT_READ && result >= VELM62_PARAMETER_OUT_OF_RANGE ? VELM62_OUTPUT_NOT_OPENED
                                                                                      : result;
}

} // namespace

extern "C" VELM62_API int32_t VELM62_CALL txt2h_ex(const char* title, const char* input, const char* output,
                                                   const char* header, const char* footer, const char* text_colour,
                                                   const char* background_colour, int32_t /*reserved*/, int32_t flags)
{
    // Only the flags can be out of range here. The caller's title is used just when no input is
    // named; otherwise the name part is copied into page_title within the same expression, while
    // the temporary string from text(output) still exists.
    return guarded(knows_flags(flags, text_flags), [&] {
        // A converted text's page is titled with the output file's name.
        const std::string page_title =
            text(input).empty() ? text(title) : std::string(velm62::file_name_part(text(output)));
        // The request is filled by position, so the order of these values must follow the order of
        // its fields.
        return velm62::text_to_html({page_title, text(input), text(output), text(header), text(footer),
                                     text(text_colour), text(background_colour), encoding(flags), page_encoding(flags),
                                     (flags & VELM62_TEXT_MENDED) != 0});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL txt2h(const char* title, const char* input, const char* output,
                                                const char* header, const char* footer, const char* text_colour,
                                                const char* background_colour, int32_t reserved)
{
    return plain_result(txt2h_ex(title, input, output, header, footer, text_colour, background_colour, reserved, 0));
}

extern "C" VELM62_API int32_t VELM62_CALL c2h_ex(const char* input, const char* output, int32_t margin_spaces,
                                                 int32_t spaces_per_tab, int32_t flags)
{
    // A margin of 0 is accepted, but a tab must be at least one space wide.
    const bool in_ranges =
        in_range(margin_spaces, 0, 8) && in_range(spaces_per_tab, 1, 8) && knows_flags(flags, encoding_flags);
    return guarded(in_ranges, [&] {
        return velm62::code_to_html(
            {text(input), text(output), margin_spaces, spaces_per_tab, encoding(flags), page_encoding(flags)});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL c2h(const char* input, const char* output, int32_t margin_spaces,
                                              int32_t spaces_per_tab)
{
    return plain_result(c2h_ex(input, output, margin_spaces, spaces_per_tab, 0));
}

extern "C" VELM62_API int32_t VELM62_CALL datalist_ex(const char* input, const char* output, int32_t ordered,
                                                      int32_t list_style, int32_t item_source, int32_t number_of_items,
                                                      int32_t start_number, int32_t item_separation,
                                                      int32_t add_wrapper, int32_t center, int32_t flags)
{
    // Any other value counts as generated here, even an unknown one such as 7; the range check on
    // item_source below refuses it.
    const bool from_file = item_source == VELM62_ITEMS_FROM_FILE;
    // The numbers of a generated list, or how the file's items are told apart.
    const bool numbers_in_range =
        from_file ? in_range(item_separation, VELM62_SEPARATED_BY_LINES, VELM62_SEPARATED_BY_ASTERISKS)
                  : in_range(number_of_items, 1, 999) && in_range(start_number, 1, 999);
    // The highest style allowed depends on the kind of list, so ordered has to be considered
    // before list_style can be judged.
    const int32_t last_style = ordered != 0 ? VELM62_LIST_UPPER_LETTERS : VELM62_LIST_SQUARE;
    // Only the numbers that the chosen source uses are checked: a list from a file may pass
    // number_of_items 0, and a generated one any item_separation. A blank list still needs a
    // start_number from 1 to 999.
    const bool in_ranges = in_range(list_style, VELM62_LIST_STYLE_NONE, last_style) &&
                           in_range(item_source, VELM62_ITEMS_BLANK, VELM62_ITEMS_FROM_FILE) && numbers_in_range &&
                           knows_flags(flags, encoding_flags);
    return guarded(in_ranges, [&] {
        // The casts rely on the C constants having the same values as the enumerators. An
        // unchecked item_separation can be cast without undefined behaviour, since a scoped enum
        // has int beneath it.
        return velm62::data_to_list({text(input), text(output), ordered != 0, list_style,
                                     static_cast<velm62::ItemSource>(item_source), number_of_items, start_number,
                                     static_cast<velm62::ItemSeparation>(item_separation), add_wrapper != 0,
                                     center != 0, encoding(flags), page_encoding(flags)});
    });
}

extern "C" VELM62_API int32_t VELM62_CALL datalist(const char* input, const char* output, int32_t ordered,
                                                   int32_t list_style, int32_t item_source, int32_t number_of_items,
                                                   int32_t start_number, int32_t item_separation, int32_t add_wrapper,
                                                   int32_t center)
{
    return plain_result(datalist_ex(input, output, ordered, list_style, item_source, number_of_items, start_number,
                                    item_separation, add_wrapper, center, 0));
}

extern "C" VELM62_API int32_t VELM62_CALL reg_tbl_ex(const char* input, const char* output, int32_t separator,
                                                     int32_t padding_spaces, int32_t add_wrapper, int32_t center_text,
                                                     int32_t center_table, const char* text_colour,
                                                     const char* background_colour, int32_t width,
                                                     int32_t width_in_pixels, int32_t border, int32_t cell_padding,
                                                     int32_t cell_spacing, int32_t flags)
{
    const bool separator_known = separator == ',' || separator == ';' || separator == ' ' || separator == '\t';
    // The unit decides the limits: a width of 40 is accepted as a percentage but refused in
    // pixels.
    const bool width_in_range =
        width_in_pixels != 0 ? unset_or_in_range(width, 50, 1000) : unset_or_in_range(width, 5, 100);
    // At most 12 padding spaces get through, well under the 64 that TableRowWriter holds
    // ready-made.
    const bool in_ranges = separator_known && in_range(padding_spaces, 0, 12) && width_in_range &&
                           unset_or_in_range(border, 0, 100) && unset_or_in_range(cell_padding, 0, 100) &&
                           unset_or_in_range(cell_spacing, 0, 100) && knows_flags(flags, table_flags);
    return guarded(in_ranges, [&] {
        const velm62::DataToTableResult result = velm62::data_to_table(
            {text(input), text(output), separator, padding_spaces, add_wrapper != 0, center_text != 0,
             center_table != 0, text(text_colour), text(background_colour), width, width_in_pixels != 0, border,
             cell_padding, cell_spacing, encoding(flags), page_encoding(flags), (flags & VELM62_TABLE_CSV) != 0,
             (flags & VELM62_TABLE_HEADER_ROW) != 0});
        // Failure codes leave before the packing, so they are never mixed with a table's size.
        if (result.code != 0) return result.code;
        // Rows are the hundreds and columns the rest: 12 rows of 5 columns give 1205, which a
        // caller splits with / 100 and % 100 while there are fewer than 100 columns. The 100LL
        // makes the product 64 bits wide, so many rows cannot overflow it.
        const long long packed = 100LL * result.size.rows + result.size.columns;
        // Capping keeps a huge table's result positive: 30,000,000 rows would pack to
        // 3,000,000,000, which as a 32-bit integer could read as a failure.
        return static_cast<int>(std::min<long long>(packed, INT_MAX));
    });
}

extern "C" VELM62_API int32_t VELM62_CALL reg_tbl(const char* input, const char* output, int32_t separator,
                                                  int32_t padding_spaces, int32_t add_wrapper, int32_t center_text,
                                                  int32_t center_table, const char* text_colour,
                                                  const char* background_colour, int32_t width, int32_t width_in_pixels,
                                                  int32_t border, int32_t cell_padding, int32_t cell_spacing)
{
    // With flags 0 the file is read line by line with backslash markers, so the CSV failure for
    // too many fields cannot arise here.
    return plain_result(reg_tbl_ex(input, output, separator, padding_spaces, add_wrapper, center_text, center_table,
                                   text_colour, background_colour, width, width_in_pixels, border, cell_padding,
                                   cell_spacing, 0));
}
