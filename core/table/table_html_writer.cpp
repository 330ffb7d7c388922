/*
 * Builds the classic HTML as two strings, the start and the rows, or takes both from table_html5
 * when that style is chosen. table_html joins the two, while WriteTableHtml writes them one after
 * the other, so that its stage number tells which part failed. Both get them from
 * table_html_parts, so the same arguments give the same HTML in memory and on disk. Within the
 * rows, table_rows works out once per row what the cells share and hands it to write_cell, which
 * leaves those settings off the cells.
 */
#include "table/table_html_writer.h"

#include "encoding/native_names.h"
#include "encoding/windows1252.h"
#include "table/table_html5.h"
#include "table/table_html_rules.h"
#include "text/colour_values.h"

#include <cstdio>
#include <filesystem>

namespace velmora {

namespace {

constexpr const char* line_end_text = "\r\n";

// An attribute: a blank, its name, "=" and the value in double quotes.
void attribute(std::string& out, const char* name, const std::string& value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// A width or height: the number, with "%" when its unit is percent (0).
std::string size_value(int value, int in_pixels) { return std::to_string(value) + (in_pixels == 0 ? "%" : ""); }

// A cell's text (UTF-8) as the page's encoding writes it.
std::string page_text(const std::string& text, PageEncoding encoding)
{
    return encoding == PageEncoding::utf8 ? with_references_as_characters(text) : utf8_to_windows1252(text);
}

// The page and table start, written before the rows.
std::string table_start(const TableDesign& design, const TableOptions& options, PageEncoding encoding)
{
    std::string out;
    if (options.add_html_wrapper) {
        out += "<html>\r\n<head>\r\n";
        if (encoding == PageEncoding::utf8)
            out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n";
        out += "<title>" + table_title(design) + "</title>\r\n</head>\r\n<body>\r\n\r\n";
    }
    // Closed in table_rows under the same option, as the page's body is; the conditions in the two
    // functions must stay alike or the elements no longer match.
    if (options.center_table) out += std::string("<center>") + line_end_text;
    const TableLayout& layout = options.layout;
    out += "<table";
    // A width of 0 is left out like not_specified, but a border, padding or spacing of 0 is
    // written: without the attribute, browsers apply their own default padding and spacing instead
    // of none.
    if (layout.width > 0) attribute(out, "width", size_value(layout.width, layout.width_in_pixels));
    if (layout.border >= 0) attribute(out, "border", std::to_string(layout.border));
    if (layout.cell_padding >= 0) attribute(out, "cellpadding", std::to_string(layout.cell_padding));
    if (layout.cell_spacing >= 0) attribute(out, "cellspacing", std::to_string(layout.cell_spacing));
    if (options.use_table_colours) attribute(out, "bgcolor", ColorToHexText(options.background_colour));
    out += '>';
    out += line_end_text;
    return out;
}

void write_cell(std::string& out, const TableCell& cell, const TableOptions& options, PageEncoding encoding,
                RowSharing shared)
{
    out += "<td";
    if (cell.RowSpan > 1) attribute(out, "rowspan", std::to_string(cell.RowSpan));
    if (cell.ColSpan > 1) attribute(out, "colspan", std::to_string(cell.ColSpan));
    if (cell.Width > 0) attribute(out, "width", size_value(cell.Width, cell.WidthInPixels));
    if (cell.Height > 0) attribute(out, "height", size_value(cell.Height, cell.HeightInPixels));
    if (is_alignment(cell.Align) && !shared.align) attribute(out, "align", horizontal_alignment_name(cell.Align));
    if (is_alignment(cell.VAlign) && !shared.valign) attribute(out, "valign", vertical_alignment_name(cell.VAlign));
    if (cell.BackgroundColor != no_cell_colour && !shared.background)
        attribute(out, "bgcolor", ColorToHexText(cell.BackgroundColor));
    out += '>';

    // Text in a colour, or in a chosen face or size, goes into a font element.
    const std::optional<int> colour = cell_text_colour(cell, options);
    // The optional is tested for holding a value, not for the value itself, so black (0) still
    // opens a font element.
    const bool font = !cell.FontFace.empty() || !cell.FontSize.empty() || colour;
    if (font) {
        out += "<font";
        if (colour) attribute(out, "color", ColorToHexText(*colour));
        if (!cell.FontFace.empty()) attribute(out, "face", page_text(cell.FontFace, encoding));
        if (!cell.FontSize.empty()) attribute(out, "size", page_text(cell.FontSize, encoding));
        out += '>';
    }
    // An empty cell may still sit in a font element, for its face or size, though cell_text_colour
    // gives it no colour.
    out += cell.Content.empty() ? std::string(empty_cell_text) : page_text(cell.Content, encoding);
    if (font) out += "</font>";
    out += "</td>";
    out += line_end_text;
}

// The rows and everything after them.
std::string table_rows(const TableDesign& design, const TableOptions& options, PageEncoding encoding)
{
    std::string out;
    const int rows = design.intNumRows;
    const int cols = design.intNumCols;
    for (int r = 1; r <= rows; ++r) {
        // The first cell can speak for the row because a shared flag means that all its cells hold
        // the same value. This needs at least one column.
        const TableCell& first = design.cell(r, 1);
        const RowSharing shared = row_sharing(design, r);
        out += "<tr";
        // Sharing alone is not enough: in a row whose cells all have Align 0 the flag is true, yet
        // neither the row nor its cells get an attribute.
        if (shared.align && is_alignment(first.Align)) attribute(out, "align", horizontal_alignment_name(first.Align));
        if (shared.valign && is_alignment(first.VAlign))
            attribute(out, "valign", vertical_alignment_name(first.VAlign));
        if (shared.background && first.BackgroundColor != no_cell_colour)
            attribute(out, "bgcolor", ColorToHexText(first.BackgroundColor));
        out += '>';
        out += line_end_text;
        for (int c = 1; c <= cols; ++c) {
            const TableCell& cell = design.cell(r, c);
            // A cell inside another's span has a RowSpan of 0 or less and gets no td. With ColSpan
            // 2 in column 1 and RowSpan 0 in column 2, one td fills both columns; a second would
            // push the rest of the row to the right.
            if (cell.RowSpan > 0) write_cell(out, cell, options, encoding, shared);
        }
        out += std::string("</tr>") + line_end_text;
    }
    out += std::string("</table>") + line_end_text;
    if (options.center_table) out += std::string("</center>") + line_end_text;
    out += line_end_text;
    if (options.add_html_wrapper) out += "</body>\r\n</html>\r\n\r\n";
    return out;
}

bool write_all(std::FILE* file, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

TableHtmlParts table_html_parts(const TableDesign& design, const TableOptions& options, PageEncoding encoding,
                                PageStyle style, std::string_view language)
{
    if (style == PageStyle::html5) return table_html5(design, options, language);
    return {table_start(design, options, encoding), table_rows(design, options, encoding)};
}

} // namespace

std::string table_html(const TableDesign& design, const TableOptions& options, PageEncoding encoding, PageStyle style,
                       std::string_view language)
{
    const TableHtmlParts parts = table_html_parts(design, options, encoding, style, language);
    return parts.start + parts.rows;
}

TableWriteResult WriteTableHtml(const TableDesign& design, const TableOptions& options, const std::string& path,
                                PageEncoding encoding, PageStyle style, std::string_view language)
{
    // Holds the number of the step under way, set before the step starts, so a failing step leaves
    // its own number behind. It becomes 0 only once the close has succeeded too.
    int stage = 2;
    // Binary mode keeps the CR LF line ends as they are; text mode on Windows would write CR CR
    // LF.
    if (std::FILE* file = open_file(path, "wb")) {
        stage = 3;
        const TableHtmlParts parts = table_html_parts(design, options, encoding, style, language);
        bool ok = write_all(file, parts.start);
        if (ok) {
            stage = 4;
            // fwrite may only fill the stream's buffer, so the flush brings a write error out
            // while the stage is still 4.
            ok = write_all(file, parts.rows) && std::fflush(file) == 0;
        }
        // A close that fails (a full disk found late) counts as a failed write.
        if (std::fclose(file) == 0 && ok) stage = 0;
    }

    std::error_code error;
    // Measured after the close, when the buffered bytes have been handed over. The error_code form
    // reports a missing file through error instead of throwing.
    const auto length = std::filesystem::file_size(native_path(path), error);
    // Comes before the stage test and so wins over it: a file that could not be opened and does
    // not exist has stage 2 but reports that nothing was written, while one that exists with
    // content and cannot be opened reports Error #2.
    if (error || length == 0) return {false, table_nothing_written};
    if (stage != 0) return {false, "Failure: Error #" + std::to_string(stage)};
    return {true, table_written};
}

} // namespace velmora
