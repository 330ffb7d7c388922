#include "outcomes/result_captions.h"

#include "velm62.h"

namespace velmora {

namespace {

// The sentences of the two page tools for header and footer files.
const char* header_footer_caption(int code)
{
    switch (code) {
    case VELM62_HEADER_AND_FOOTER_NOT_OPENED:
        return "Could not open header file or footer file (standard header and footer used).";
    case VELM62_FOOTER_NOT_OPENED: return "Could not open footer file (standard footer used).";
    case VELM62_HEADER_NOT_OPENED: return "Could not open header file (standard header used).";
    default: return nullptr;
    }
}

std::string appears_to_be_html(const char* tag)
{
    return std::string("Input file contains \"") + tag + "\" so appears to be HTML, not text. No output file created.";
}

std::string counted(int n, const char* singular, const char* plural)
{
    return std::to_string(n) + (n == 1 ? singular : plural);
}

bool is_file_error(int code) { return code == VELM62_INPUT_NOT_OPENED || code == VELM62_OUTPUT_NOT_OPENED; }

} // namespace

bool made_page(Converter converter, int result)
{
    switch (converter) {
    case Converter::html_template:
        return result > VELM62_OUTPUT_NOT_OPENED || result < VELM62_HEADER_AND_FOOTER_NOT_OPENED;
    case Converter::text_to_html: return result > VELM62_INPUT_NOT_OPENED || result < VELM62_INPUT_IS_X_HTML;
    case Converter::data_to_list: return result > 0;
    case Converter::code_to_html:
    case Converter::data_to_table: return !is_file_error(result);
    }
    return false;
}

std::string file_error_caption(int code)
{
    switch (code) {
    case VELM62_INPUT_NOT_OPENED: return "Could not open input file.";
    case VELM62_OUTPUT_NOT_OPENED: return "Could not open output file.";
    default: return {};
    }
}

std::string template_result_caption(int code)
{
    if (const char* caption = header_footer_caption(code)) return caption;
    if (code == VELM62_OUTPUT_NOT_OPENED) return file_error_caption(code);
    return "HTML template file successfully created.";
}

std::string text_to_html_result_caption(int code)
{
    if (code == VELM62_INPUT_IS_X_HTML) return appears_to_be_html("<X-HTML>");
    if (code == VELM62_INPUT_IS_HTML) return appears_to_be_html("<HTML>");
    if (const char* caption = header_footer_caption(code)) return caption;
    if (is_file_error(code)) return file_error_caption(code);
    return "Conversion successful.";
}

std::string code_to_html_result_caption(int code)
{
    if (is_file_error(code)) return file_error_caption(code);
    return "Conversion successful.";
}

std::string list_result_caption(int result, bool ordered)
{
    if (is_file_error(result)) return file_error_caption(result);
    if (result == 0) return "No list items found in input file.";
    return std::string("HTML written for an ") + (ordered ? "ordered" : "unordered") + " list with " +
           counted(result, " item.", " items.");
}

std::string table_result_caption(int code, int rows, int columns)
{
    if (is_file_error(code)) return file_error_caption(code);
    return "HTML written for a table with " + counted(rows, " row and ", " rows and ") +
           counted(columns, " column.", " columns.");
}

PackedTableSize unpack_table_size(int result)
{
    return {result / 100, result % 100};
}

} // namespace velmora
