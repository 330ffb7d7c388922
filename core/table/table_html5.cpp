#include "table/table_html5.h"

#include "encoding/windows1252.h"
#include "text/colour_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace velmora {

namespace {

constexpr const char* line_end_text = "\r\n";

// Adds "name: value" to a list of CSS declarations separated by "; ".
void declare(std::string& css, const char* name, const std::string& value)
{
    if (!css.empty()) css += "; ";
    css += name;
    css += ": ";
    css += value;
}

std::string joined(const std::string& first, const std::string& second)
{
    return first.empty() || second.empty() ? first + second : first + "; " + second;
}

// A width or height: pixels, or percent when its unit is percent (0).
std::string css_length(int value, int in_pixels) { return std::to_string(value) + (in_pixels == 0 ? "%" : "px"); }

// The declarations of the table itself.
std::string table_css(const TableOptions& options)
{
    const TableLayout& layout = options.layout;
    std::string css;
    if (layout.width > 0) declare(css, "width", css_length(layout.width, layout.width_in_pixels));
    // A border of N draws the table's edge N pixels wide, raised, in the
    // page's text colour: black, named so that a cell's own text colour
    // leaves the edges alone.
    if (layout.border > 0) declare(css, "border", std::to_string(layout.border) + "px outset black");
    if (layout.cell_spacing >= 0) declare(css, "border-spacing", std::to_string(layout.cell_spacing) + "px");
    if (options.use_table_colours) declare(css, "background-color", ColorToHexText(options.background_colour));
    if (options.center_table) declare(css, "margin", "0 auto");
    return css;
}

// The declarations every cell has: a table with a border gives each cell a
// sunken edge of one pixel.
std::string shared_cell_css(const TableLayout& layout)
{
    std::string css;
    if (layout.border > 0) declare(css, "border", "1px inset black");
    if (layout.cell_padding >= 0) declare(css, "padding", std::to_string(layout.cell_padding) + "px");
    return css;
}

std::string row_css(const TableCell& first, RowSharing shared)
{
    std::string css;
    if (shared.align && is_alignment(first.Align)) declare(css, "text-align", horizontal_alignment_name(first.Align));
    if (shared.valign && is_alignment(first.VAlign))
        declare(css, "vertical-align", vertical_alignment_name(first.VAlign));
    if (shared.background && first.BackgroundColor != no_cell_colour)
        declare(css, "background-color", ColorToHexText(first.BackgroundColor));
    return css;
}

// The height in pixels of a cell's content when the whole cell is height
// pixels high: browsers read the classic page (without a doctype) in quirks
// mode, where a cell's height counts its padding (1 pixel when none is given)
// and its edge.
int content_height(int height, const TableLayout& layout)
{
    const int padding = layout.cell_padding >= 0 ? layout.cell_padding : 1;
    const int edge = layout.border > 0 ? 1 : 0;
    return height - 2 * (padding + edge);
}

// A cell's own declarations; its font goes on the cell itself, which sizes
// the cell's lines as the classic font element does.
std::string cell_css(const TableCell& cell, const TableOptions& options, RowSharing shared)
{
    std::string css;
    if (cell.Width > 0) declare(css, "width", css_length(cell.Width, cell.WidthInPixels));
    if (cell.Height > 0) {
        const int height = cell.HeightInPixels == 0 ? cell.Height : content_height(cell.Height, options.layout);
        if (height > 0) declare(css, "height", css_length(height, cell.HeightInPixels));
    }
    if (is_alignment(cell.Align) && !shared.align) declare(css, "text-align", horizontal_alignment_name(cell.Align));
    if (is_alignment(cell.VAlign) && !shared.valign)
        declare(css, "vertical-align", vertical_alignment_name(cell.VAlign));
    if (cell.BackgroundColor != no_cell_colour && !shared.background)
        declare(css, "background-color", ColorToHexText(cell.BackgroundColor));
    if (const std::optional<int> colour = cell_text_colour(cell, options))
        declare(css, "color", ColorToHexText(*colour));
    const std::string family = css_font_family(with_references_as_characters(cell.FontFace));
    if (!family.empty()) declare(css, "font-family", family);
    const std::string size = css_font_size(cell.FontSize);
    if (!size.empty()) declare(css, "font-size", size);
    return css;
}

// Where the CSS of rows and cells goes: a class per distinct set of
// declarations, given out in order of first use (a page), or a style
// attribute (a fragment).
class CssPlacement {
public:
    explicit CssPlacement(bool as_classes) : as_classes_(as_classes) {}

    // The attribute that gives an element the declarations; nothing for none.
    std::string attribute(const std::string& css)
    {
        if (css.empty()) return {};
        if (!as_classes_) return " style=\"" + css + "\"";
        auto found = std::find(classes_.begin(), classes_.end(), css);
        if (found == classes_.end()) found = classes_.insert(found, css);
        return " class=\"" + class_name(found - classes_.begin()) + "\"";
    }

    // The rules of the classes given out, one a line.
    std::string class_rules() const
    {
        std::string rules;
        for (std::size_t i = 0; i < classes_.size(); ++i)
            rules += "." + class_name(i) + " { " + classes_[i] + " }" + line_end_text;
        return rules;
    }

private:
    static std::string class_name(std::size_t index) { return "c" + std::to_string(index + 1); }

    bool as_classes_;
    std::vector<std::string> classes_;
};

// Numeric references to 128 to 159 name the characters Windows-1252 puts
// there, as browsers read them; HTML5 forbids them, so the characters stand
// in their place. (The five numbers Windows-1252 leaves unassigned stay.)
std::string with_c1_references_as_characters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = text.find("&#", i);
        if (start == std::string_view::npos) break;
        out.append(text, i, start - i);
        std::size_t end = start + 2;
        const bool hex = end < text.size() && (text[end] == 'x' || text[end] == 'X');
        if (hex) ++end;
        unsigned value = 0;
        const std::size_t digits = end;
        while (end < text.size() && end - digits < 4 && std::isxdigit(static_cast<unsigned char>(text[end])) &&
               (hex || std::isdigit(static_cast<unsigned char>(text[end])))) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[end++])));
            value = value * (hex ? 16 : 10) + (c <= '9' ? c - '0' : c - 'a' + 10);
        }
        const bool reference = end > digits && end < text.size() && text[end] == ';';
        const std::string character = reference && value >= 0x80 && value <= 0x9F
                                          ? windows1252_to_utf8(std::string(1, static_cast<char>(value)))
                                          : std::string();
        // An unassigned number comes back as the control character itself,
        // U+0080 to U+009F, whose UTF-8 starts with C2.
        if (!character.empty() && character[0] != '\xC2') {
            out += character;
            i = end + 1;
        } else {
            out += "&#";
            i = start + 2;
        }
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

// A cell's text (UTF-8) as an HTML5 page writes it: every character as itself.
std::string html5_text(const std::string& text)
{
    return with_c1_references_as_characters(with_references_as_characters(text));
}

std::string rows_html(const TableDesign& design, const TableOptions& options, CssPlacement& placement,
                      const std::string& shared_cell)
{
    std::string out;
    for (int r = 1; r <= design.intNumRows; ++r) {
        const RowSharing shared = row_sharing(design, r);
        out += "<tr" + placement.attribute(row_css(design.cell(r, 1), shared)) + ">" + line_end_text;
        for (int c = 1; c <= design.intNumCols; ++c) {
            const TableCell& cell = design.cell(r, c);
            if (cell.RowSpan <= 0) continue;
            out += "<td";
            if (cell.RowSpan > 1) out += " rowspan=\"" + std::to_string(cell.RowSpan) + "\"";
            if (cell.ColSpan > 1) out += " colspan=\"" + std::to_string(cell.ColSpan) + "\"";
            out += placement.attribute(joined(shared_cell, cell_css(cell, options, shared))) + ">";
            out += cell.Content.empty() ? std::string(empty_cell_text) : html5_text(cell.Content);
            out += std::string("</td>") + line_end_text;
        }
        out += std::string("</tr>") + line_end_text;
    }
    out += std::string("</table>") + line_end_text + line_end_text;
    return out;
}

std::string page_head(const TableDesign& design, std::string_view language, const std::string& rules)
{
    std::string out = "<!DOCTYPE html>\r\n<html lang=\"" + std::string(language) +
                      "\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
                      "<title>" +
                      table_title(design) + "</title>\r\n";
    if (!rules.empty()) out += "<style>\r\n" + rules + "</style>\r\n";
    return out + "</head>\r\n<body>\r\n\r\n";
}

std::string rule(const char* selector, const std::string& css)
{
    return css.empty() ? std::string() : selector + (" { " + css + " }") + line_end_text;
}

} // namespace

std::string css_font_size(std::string_view legacy_size)
{
    static constexpr std::array<const char*, 7> keywords = {"x-small", "small",    "medium",   "large",
                                                            "x-large", "xx-large", "xxx-large"};
    std::size_t i = legacy_size.find_first_not_of(" \t\n\f\r");
    if (i == std::string_view::npos) return {};
    const char sign = legacy_size[i] == '+' || legacy_size[i] == '-' ? legacy_size[i++] : 0;
    const std::size_t digits = i;
    long value = 0;
    for (; i < legacy_size.size() && std::isdigit(static_cast<unsigned char>(legacy_size[i])); ++i)
        value = std::min(value * 10 + (legacy_size[i] - '0'), 100L);
    if (i == digits) return {};
    if (sign == '+') value = 3 + value;
    if (sign == '-') value = 3 - value;
    return keywords[std::clamp(value, 1L, 7L) - 1];
}

std::string css_font_family(std::string_view face)
{
    static constexpr std::array<std::string_view, 6> generic = {"serif",   "sans-serif", "monospace",
                                                                "cursive", "fantasy",    "system-ui"};
    std::string list;
    std::size_t start = 0;
    while (start <= face.size()) {
        std::size_t end = std::min(face.find(',', start), face.size());
        std::string_view name = face.substr(start, end - start);
        start = end + 1;
        const std::size_t first = name.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        name = name.substr(first, name.find_last_not_of(" \t") + 1 - first);
        // A name already in quotes is the name without them.
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
            name = name.substr(1, name.size() - 2);
        if (!list.empty()) list += ", ";
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (std::find(generic.begin(), generic.end(), lower) != generic.end()) {
            list += lower;
            continue;
        }
        // Quotes, markup characters and controls as CSS escapes ("\27 ").
        list += '\'';
        for (const char c : name) {
            if (std::string_view("\"'\\<>&").find(c) != std::string_view::npos ||
                static_cast<unsigned char>(c) < 0x20) {
                static constexpr const char* hex = "0123456789ABCDEF";
                list += '\\';
                if (static_cast<unsigned char>(c) >= 16) list += hex[static_cast<unsigned char>(c) / 16];
                list += hex[static_cast<unsigned char>(c) % 16];
                list += ' ';
            } else {
                list += c;
            }
        }
        list += '\'';
    }
    return list;
}

TableHtmlParts table_html5(const TableDesign& design, const TableOptions& options, std::string_view language)
{
    const bool page = options.add_html_wrapper;
    CssPlacement placement(page);
    const std::string shared_cell = shared_cell_css(options.layout);
    TableHtmlParts parts;
    parts.rows = rows_html(design, options, placement, page ? std::string() : shared_cell);
    if (page) {
        parts.start = page_head(design, language,
                                rule("table", table_css(options)) + rule("td", shared_cell) + placement.class_rules()) +
                      "<table>" + line_end_text;
        parts.rows += "</body>\r\n</html>\r\n\r\n";
    } else {
        parts.start = "<table" + placement.attribute(table_css(options)) + ">" + line_end_text;
    }
    return parts;
}

} // namespace velmora
