/*
 * Writes an HTML list whose items come from an input file or are generated by count. data_to_list
 * opens the files, writes the optional page head and centring table, then the list tag, the items
 * and the closing tags in reverse order of opening. With numeral separation an ordered list reads
 * its input twice: once for the start number, which the list tag needs before any item is written,
 * and again for the items. The item count becomes the return value unless a step fails.
 */
#include "velm62/conversions.h"

#include "file_io.h"
#include "text_helpers.h"
#include "velm62.h"

#include <array>
#include <limits>
#include <string>

namespace velm62 {

namespace {

constexpr std::size_t list_line_limit = 5119;

// Zero is left out, so a line such as "0. Flour" does not begin a numbered item.
bool starts_with_digit_1_to_9(std::string_view line) { return !line.empty() && line[0] >= '1' && line[0] <= '9'; }

// The type attribute's value for a list style, or empty for none.
std::string_view style_type(bool ordered, int style)
{
    constexpr std::array<std::string_view, 6> unordered = {"", "disc", "circle", "square", "", ""};
    // Style 1 of an ordered list is the browser's default, "1": no attribute.
    constexpr std::array<std::string_view, 6> ordered_types = {"", "", "i", "I", "a", "A"};
    // Keeps the index within the six entries; any other style gives a list without a type
    // attribute.
    if (style < 0 || style > 5) return {};
    return ordered ? ordered_types[static_cast<std::size_t>(style)] : unordered[static_cast<std::size_t>(style)];
}

// The start number of a numbered list read from the file: the number that
// begins its first item, or 1.
int first_item_number(InputFile& in)
{
    // Lines before the first numbered one are skipped: "Fruit" followed by "7. Plums" gives 7.
    for (std::string_view line; in.read_line(line, list_line_limit);) {
        line = strip_leading_blanks(trim_control_tail(line));
        if (starts_with_digit_1_to_9(line)) return std::max(leading_whole_number(line), 1);
    }
    // Also reached when reading fails, so the caller has to test in.failed() before relying on the
    // number.
    return 1;
}

// Writes the items of the input file; returns how many.
int write_file_items(OutputFile& out, InputFile& in, ItemSeparation separation)
{
    int items = 0;
    // Starts true so that the first text line opens an item without a blank line before it.
    bool new_item_pending = true; // used with blank-line separation only
    const auto start_item = [&] {
        out.write_pieces("\r\n<li>");
        // The count stops at the largest int rather than overflow.
        if (items < std::numeric_limits<int>::max()) ++items;
    };
    for (std::string_view line; in.read_line(line, list_line_limit);) {
        line = strip_leading_blanks(trim_control_tail(line));
        // Blank lines write nothing, and several in a row still separate only two items.
        if (line.empty()) {
            new_item_pending = true;
            continue;
        }
        std::string_view text = trim_space_tail(line);
        if (separation == ItemSeparation::asterisks && text[0] == '*') {
            start_item();
            // find_first_not_of returns npos when only asterisks and spaces remain; min turns that
            // into the full length, leaving an empty item. "* * Milk" becomes "Milk".
            text.remove_prefix(std::min(text.find_first_not_of("* "), text.size()));
        } else if (separation == ItemSeparation::numerals && starts_with_digit_1_to_9(text)) {
            start_item();
            // Removes the item's own number, since the browser numbers an ordered list itself:
            // "12. Eggs" becomes " Eggs" here, and the next line drops the space.
            text.remove_prefix(std::min(text.find_first_not_of("01234567890."), text.size()));
            text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        } else if (separation == ItemSeparation::lines ||
                   (separation == ItemSeparation::blank_lines && new_item_pending)) {
            start_item();
            new_item_pending = false;
        } else {
            // The line continues the current item, so a space stands in for the line end and the
            // count stays as it is.
            out.write_bytes(" ");
        }
        out.write_bytes(text);
    }
    return items;
}

} // namespace

int data_to_list(const DataToListRequest& request)
{
    const bool from_file = request.source == ItemSource::file;
    InputFile in;
    if (from_file) {
        if (!in.open(request.input, request.encoding)) return VELM62_INPUT_NOT_OPENED;
        // Tested before the output is opened, so that writing cannot destroy the input still to be
        // read.
        if (same_existing_file(request.input, request.output)) return VELM62_OUTPUT_NOT_OPENED;
    }
    OutputFile out;
    if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);
    if (!out.open(request.output)) return VELM62_OUTPUT_NOT_OPENED;
    // The output settings come before the first write so that they apply to the head and title
    // too.
    out.write_references(in.needs_references());
    in.flush_when_waiting(out);
    out.write_utf8(writes_utf8(request.page_encoding, in.is_decoded()));

    const char letter = request.ordered ? 'o' : 'u';
    const std::string kind = request.ordered ? "Ordered" : "Unordered";
    // A negative number counts as 0 and gives an empty list.
    const int generated = std::max(request.number_of_items, 0);
    if (request.add_wrapper) {
        write_head_start(out);
        out.write("<title>\n" + kind);
        if (from_file) {
            out.write(" list formed from items in ");
            out.write_name(file_name_part(request.input));
            out.write(".\n");
        } else {
            out.write(" list of " + std::to_string(generated) + (generated == 1 ? " item.\n" : " items.\n"));
        }
        out.write("</title></head>\n<body>\n");
    }
    if (request.center) out.write("\n<center>\n<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n<tr><td>\n");

    out.write(std::string("\n<") + letter + "l");
    const std::string_view type = style_type(request.ordered, request.list_style);
    if (!type.empty()) {
        out.write(" type=\"");
        out.write(type);
        out.write("\"");
    }

    int start = request.ordered && !from_file ? request.start_number : 1;
    // Only here does the file decide the start number. The search consumes lines, so the input
    // must be rewound before the items are read or the first ones would be lost.
    if (request.ordered && from_file && request.separation == ItemSeparation::numerals) {
        start = first_item_number(in);
        in.rewind();
        // One test covers both the search and the rewind.
        if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);
    }
    // Browsers start at 1 by default, so the attribute is written only for another number; this
    // also closes the tag left open above.
    out.write(request.ordered && start != 1 ? " start=\"" + std::to_string(start) + "\">" : std::string(">"));

    int items = 0;
    if (from_file) {
        items = write_file_items(out, in, request.separation);
        if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);
    } else {
        // The loop leaves items equal to generated, ready to be returned: 3 numbered items read
        // "Item 1" to "Item 3" and give 3.
        for (items = 0; items < generated; ++items) {
            out.write("\n<li>");
            if (request.source == ItemSource::numbered) out.write(" Item " + std::to_string(items + 1));
        }
    }

    out.write(std::string("\n</") + letter + "l>\n");
    if (request.center) out.write("\n</td></tr></table>\n</center>\n");
    if (request.add_wrapper) out.write("\n</body></html>\n");
    // The count is returned only once closing the output has succeeded.
    return out.close() ? items : VELM62_OUTPUT_NOT_OPENED;
}

} // namespace velm62
