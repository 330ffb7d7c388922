/*
 * Turns the integer results of the conversion library into sentences for the user. The tools share
 * the sentences for files that cannot be opened, and the two page tools also share those for
 * headers and footers. Each tool's function tests its failure codes first and ends in its success
 * sentence, so a new failure code needs a test before that last return.
 */
#include "result_captions.h"

namespace velmora {

namespace {

// The sentences of the two page tools for header and footer files.
const char* header_footer_caption(int code)
{
    switch (code) {
    case -5: return "Could not open header file or footer file (standard header and footer used).";
    case -4: return "Could not open footer file (standard footer used).";
    case -3: return "Could not open header file (standard header used).";
    // Null tells the caller that the code is not about a header or footer, so it goes on to its
    // other tests.
    default: return nullptr;
    }
}

std::string appears_to_be_html(const char* tag)
{
    return std::string("Input file contains \"") + tag + "\" so appears to be HTML, not text. No output file created.";
}

std::string counted(int n, const char* singular, const char* plural)
{
    // Only 1 takes the singular: 0 gives "0 items." The texts bring their own leading space.
    return std::to_string(n) + (n == 1 ? singular : plural);
}

} // namespace

std::string file_error_caption(int code)
{
    switch (code) {
    case -1: return "Could not open input file.";
    case -2: return "Could not open output file.";
    default: return {};
    }
}

std::string template_result_caption(int code)
{
    if (const char* caption = header_footer_caption(code)) return caption;
    if (code == -2) return file_error_caption(code);
    return "HTML template file successfully created.";
}

std::string text_to_html_result_caption(int code)
{
    if (code == -7) return appears_to_be_html("<X-HTML>");
    if (code == -6) return appears_to_be_html("<HTML>");
    if (const char* caption = header_footer_caption(code)) return caption;
    if (code == -1 || code == -2) return file_error_caption(code);
    return "Conversion successful.";
}

std::string code_to_html_result_caption(int code)
{
    if (code == -1 || code == -2) return file_error_caption(code);
    return "Conversion successful.";
}

std::string list_result_caption(int result, bool ordered)
{
    // The codes share the integer with the item count, so they are tested before it is used as a
    // number.
    if (result == -1 || result == -2) return file_error_caption(result);
    if (result == 0) return "No list items found in input file.";
    return std::string("HTML written for an ") + (ordered ? "ordered" : "unordered") + " list with " +
           counted(result, " item.", " items.");
}

std::string table_result_caption(int code, int rows, int columns)
{
    if (code == -1 || code == -2) return file_error_caption(code);
    return "HTML written for a table with " + counted(rows, " row and ", " rows and ") +
           counted(columns, " column.", " columns.");
}

PackedTableSize unpack_table_size(int result)
{
    // 512 gives 5 rows and 12 columns. This holds only for up to 99 columns, as more would carry
    // into the rows.
    return {result / 100, result % 100};
}

} // namespace velmora
