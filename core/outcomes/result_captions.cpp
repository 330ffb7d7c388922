/*
 * Turns the integer results of the library's conversions into sentences for the user, and decides
 * whether a page was made. Each tool's function tests its own special codes and the failures
 * shared by the tools, then falls through to a success sentence. Results that carry a count, or a
 * packed pair of counts, are worded with singular or plural nouns.
 */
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
    // Only exactly 1 takes the singular, so 0 reads as a plural.
    return std::to_string(n) + (n == 1 ? singular : plural);
}

// The failures of every converter, with the same sentence in every tool.
bool is_shared_failure(int code)
{
    return code == VELM62_INPUT_NOT_OPENED || code == VELM62_OUTPUT_NOT_OPENED || code == VELM62_INPUT_NOT_READ ||
           code == VELM62_HEADER_NOT_READ || code == VELM62_FOOTER_NOT_READ || code == VELM62_PARAMETER_OUT_OF_RANGE;
}

// The failures only the "_ex" functions return, which no converter's
// classic results cover.
bool is_extended_failure(int code) { return code <= VELM62_INPUT_NOT_READ && code >= VELM62_PARAMETER_OUT_OF_RANGE; }

} // namespace

bool made_page(Converter converter, int result)
{
    // The range tests below take codes outside their range for success, so the extended failures
    // must be ruled out before them.
    if (is_extended_failure(result)) return false;
    switch (converter) {
    case Converter::html_template:
        // Failures form one closed range, from the header-and-footer code up to the output code.
        // This relies on the numeric order of the constants.
        return result > VELM62_OUTPUT_NOT_OPENED || result < VELM62_HEADER_AND_FOOTER_NOT_OPENED;
    case Converter::text_to_html: return result > VELM62_INPUT_NOT_OPENED || result < VELM62_INPUT_IS_X_HTML;
    // The result is the number of items, so zero means an empty list and a negative number a
    // failure.
    case Converter::data_to_list: return result > 0;
    case Converter::code_to_html:
    case Converter::data_to_table: return !is_shared_failure(result);
    }
    // Reached only with a value that is no enumerator. The switch has no default, so a compiler
    // can warn when a new converter is not handled.
    return false;
}

std::string file_error_caption(int code)
{
    switch (code) {
    case VELM62_INPUT_NOT_OPENED: return "Could not open input file.";
    case VELM62_OUTPUT_NOT_OPENED: return "Could not open output file.";
    case VELM62_INPUT_NOT_READ: return "Could not read input file.";
    case VELM62_HEADER_NOT_READ: return "Could not read header file.";
    case VELM62_FOOTER_NOT_READ: return "Could not read footer file.";
    case VELM62_PARAMETER_OUT_OF_RANGE: return "An option is outside its range. No output file created.";
    default: return {};
    }
}

std::string template_result_caption(int code)
{
    // A null pointer means the code does not concern opening a header or footer, and the next test
    // takes over.
    if (const char* caption = header_footer_caption(code)) return caption;
    if (is_shared_failure(code)) return file_error_caption(code);
    // Whatever no test above has caught reads as success, so a new failure code needs its own test
    // before this line.
    return "HTML template file successfully created.";
}

std::string text_to_html_result_caption(int code)
{
    if (code == VELM62_INPUT_IS_X_HTML) return appears_to_be_html("<X-HTML>");
    if (code == VELM62_INPUT_IS_HTML) return appears_to_be_html("<HTML>");
    if (const char* caption = header_footer_caption(code)) return caption;
    if (is_shared_failure(code)) return file_error_caption(code);
    return "Conversion successful.";
}

std::string code_to_html_result_caption(int code)
{
    if (is_shared_failure(code)) return file_error_caption(code);
    return "Conversion successful.";
}

std::string list_result_caption(int result, bool ordered)
{
    if (is_shared_failure(result)) return file_error_caption(result);
    if (result == 0) return "No list items found in input file.";
    // For an ordered list, 1 gives "HTML written for an ordered list with 1 item." and 3 ends in
    // "3 items."
    return std::string("HTML written for an ") + (ordered ? "ordered" : "unordered") + " list with " +
           counted(result, " item.", " items.");
}

std::string too_many_fields_caption(std::uint64_t line)
{
    const std::string record = line == 0 ? "A record" : "The record on line " + std::to_string(line);
    return record + " has more than " + std::to_string(VELM62_MOST_CSV_FIELDS) +
           " fields, more columns than a table takes. No output file created.";
}

std::string table_result_caption(int code, int rows, int columns)
{
    if (is_shared_failure(code)) return file_error_caption(code);
    // The code alone does not tell the line, so 0 selects the wording "A record".
    if (code == VELM62_TOO_MANY_FIELDS) return too_many_fields_caption(0);
    return "HTML written for a table with " + counted(rows, " row and ", " rows and ") +
           counted(columns, " column.", " columns.");
}

// 1205 unpacks to 12 rows and 5 columns. This holds only for fewer than 100 columns, and a failure
// code must be sorted out before the call.
PackedTableSize unpack_table_size(int result) { return {result / 100, result % 100}; }

} // namespace velmora
