// The HTML of a designed table: what goes on the table, the rows and the
// cells, and the outcome of writing it to a file.
#include "table/table_html_writer.h"

#include "table/table_html5.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using velmora::PageEncoding;
using velmora::PageStyle;
using velmora::table_html;
using velmora::TableCell;
using velmora::TableDesign;
using velmora::TableOptions;

// Cells are addressed from 1, so sized(1, 2) has the cells (1, 1) and (1, 2). The tests change
// only what they are about and rely on the start values for the rest: border 1, padding and
// spacing 4, and cells without attributes or content.
TableDesign sized(int rows, int cols)
{
    TableDesign design;
    design.FitCellsToGrid(rows, cols);
    return design;
}

// The lines of the HTML between "<table ...>" and "</table>".
std::vector<std::string> rows_of(const std::string& html)
{
    std::vector<std::string> lines;
    // The first line is taken to be the table tag, so this works on HTML without the page wrapper,
    // whose first line would be "<html>". The 2 steps over the "\r\n" itself.
    std::size_t start = html.find("\r\n") + 2;
    // Lines are cut at each "\r\n", wherever it comes from. A line break inside a cell's content
    // therefore splits that cell over two entries, and the expected lines must do the same.
    for (std::size_t end; (end = html.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = html.substr(start, end - start);
        if (line == "</table>") break;
        lines.push_back(line);
    }
    return lines;
}

// An empty cell is written as "&#160;", a no-break space, in place of nothing between its tags.
// The blank line after "</table>" belongs to the output too, so the whole string is compared, line
// ends included.
TEST(TableHtmlWriter, WorkedExamples)
{
    TableDesign design = sized(1, 2);
    design.cell(1, 1).Content = "A";
    TableOptions options;
    EXPECT_EQ(table_html(design, options), "<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\">\r\n"
                                           "<tr>\r\n"
                                           "<td>A</td>\r\n"
                                           "<td>&#160;</td>\r\n"
                                           "</tr>\r\n"
                                           "</table>\r\n"
                                           "\r\n");

    // The same design is written again with only this option changed. The table gains its
    // background, and the cell with text gains a font element for its colour; the empty cell gains
    // none, as there is no text to colour.
    options.use_table_colours = true;
    EXPECT_EQ(table_html(design, options),
              "<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\" bgcolor=\"#FFFFFF\">\r\n"
              "<tr>\r\n"
              "<td><font color=\"#000000\">A</font></td>\r\n"
              "<td>&#160;</td>\r\n"
              "</tr>\r\n"
              "</table>\r\n"
              "\r\n");
}

TEST(TableHtmlWriter, WrapperAndCentring)
{
    TableDesign design = sized(5, 3);
    TableOptions options;
    options.add_html_wrapper = true;
    options.center_table = true;
    const std::string html = table_html(design, options);
    // The prefix stops inside the table tag because the attributes are checked elsewhere. The
    // title counts come from the grid, 5 by 3. The centring element sits inside the body and
    // directly around the table, and closes before the blank line that ends the body.
    EXPECT_TRUE(html.starts_with("<html>\r\n<head>\r\n<title>Table of 5 rows and 3 columns.</title>\r\n</head>\r\n"
                                 "<body>\r\n\r\n<center>\r\n<table "))
        << html;
    EXPECT_TRUE(html.ends_with("</tr>\r\n</table>\r\n</center>\r\n\r\n</body>\r\n</html>\r\n\r\n")) << html;
}

// A UTF-8 page writes each character as itself and declares so; a table
// without its wrapper has no head to declare in. "&#10003;", which a table
// file gives back for a saved check mark, is the check mark again.
TEST(TableHtmlWriter, Utf8Pages)
{
    TableDesign design = sized(1, 3);
    // The bytes are UTF-8: C3 A9 is an e with an acute accent and E2 9C 93 is the check mark
    // U+2713. Windows-1252 has the first as the single byte E9 but lacks the second, which becomes
    // its decimal reference, 10003 for 0x2713.
    design.cell(1, 1).Content = "caf\xC3\xA9 \xE2\x9C\x93";
    // The two references must part ways on a UTF-8 page: the check mark is turned into its
    // character, while "&amp;" stays, since a bare ampersand would change what the markup means.
    design.cell(1, 2).Content = "&#10003; &amp;";
    design.cell(1, 3).FontFace = "Gr\xC3\xBC\xC3\x9F";
    TableOptions options;
    const std::string windows1252 = table_html(design, options);
    EXPECT_NE(windows1252.find("<td>caf\xE9 &#10003;</td>"), std::string::npos) << windows1252;
    const std::string fragment = table_html(design, options, velmora::PageEncoding::utf8);
    EXPECT_EQ(fragment.find("charset"), std::string::npos);
    EXPECT_NE(fragment.find("<td>caf\xC3\xA9 \xE2\x9C\x93</td>"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("<td>\xE2\x9C\x93 &amp;</td>"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("face=\"Gr\xC3\xBC\xC3\x9F\""), std::string::npos) << fragment;

    options.add_html_wrapper = true;
    const std::string page = table_html(design, options, velmora::PageEncoding::utf8);
    // The charset declaration comes before the title, so a browser knows the encoding before it
    // reads the page's own text.
    EXPECT_TRUE(page.starts_with("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                                 "content=\"text/html; charset=utf-8\">\r\n<title>Table of "))
        << page;
}

TEST(TableHtmlWriter, TableAttributes)
{
    // The layout values are, in order, width, width in pixels or not, border, cell padding and
    // cell spacing. A value of -1 leaves its attribute out, while 0 is a real value and is
    // written: {80, 1, 0, -1, 0} gives width 80 without "%", border 0, no cellpadding and
    // cellspacing 0.
    struct Case {
        velmora::TableLayout layout;
        const char* start;
    };
    for (const Case& k : std::vector<Case>{
             {{80, 0, 1, 4, 4}, "<table width=\"80%\" border=\"1\" cellpadding=\"4\" cellspacing=\"4\">"},
             {{80, 1, 0, -1, 0}, "<table width=\"80\" border=\"0\" cellspacing=\"0\">"},
             {{-1, 1, -1, -1, -1}, "<table>"},
         }) {
        TableOptions options;
        options.layout = k.layout;
        const std::string html = table_html(sized(1, 1), options);
        EXPECT_EQ(html.substr(0, html.find("\r\n")), k.start);
    }
}

// Each case designs one table from start values and compares its rows.
TEST(TableHtmlWriter, RowsAndCells)
{
    // The function gets both the design and the options, so a case can change either before the
    // HTML is made. The lines expected are those between the table tags, as rows_of returns them.
    struct Case {
        const char* what;
        int rows, cols;
        std::function<void(TableDesign&, TableOptions&)> design;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"one column puts everything on its cells",
         1,
         1,
         [](TableDesign& d, TableOptions&) {
             // A single cell trivially shares its values with its whole row, yet with one column
             // they stay on the cell and the row tag is bare. Colours keep red in the lowest byte,
             // so 0xFF is written as #FF0000 and 0xFF00 as #00FF00.
             d.cell(1, 1).Align = 2;
             d.cell(1, 1).VAlign = 1;
             d.cell(1, 1).BackgroundColor = 0xFF;
         },
         {"<tr>", "<td align=\"center\" valign=\"top\" bgcolor=\"#FF0000\">&#160;</td>", "</tr>"}},
        {"a shared alignment goes on the row",
         1,
         2,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).Align = d.cell(1, 2).Align = 2; },
         {"<tr align=\"center\">", "<td>&#160;</td>", "<td>&#160;</td>", "</tr>"}},
        {"different backgrounds stay on the cells",
         1,
         2,
         [](TableDesign& d, TableOptions&) { d.cell(1, 2).BackgroundColor = 0xFF00; },
         {"<tr>", "<td>&#160;</td>", "<td bgcolor=\"#00FF00\">&#160;</td>", "</tr>"}},
        {"a shared background goes on the row",
         1,
         2,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).BackgroundColor = d.cell(1, 2).BackgroundColor = 0xFF00; },
         {"<tr bgcolor=\"#00FF00\">", "<td>&#160;</td>", "<td>&#160;</td>", "</tr>"}},
        {"a covered cell writes no line",
         2,
         2,
         [](TableDesign& d, TableOptions&) { d.change_span(1, 1, 2, 1); },
         {"<tr>", "<td rowspan=\"2\">&#160;</td>", "<td>&#160;</td>", "</tr>", "<tr>", "<td>&#160;</td>", "</tr>"}},
        {"blanks with a colour get no font element",
         1,
         1,
         [](TableDesign& d, TableOptions&) {
             // The blanks are kept as they are and not replaced by "&#160;", which is for a cell
             // with no content at all. Text colour 0 is black, a real colour, but blanks show no
             // colour, so no font element is needed for it.
             d.cell(1, 1).Content = "   ";
             d.cell(1, 1).TextColor = 0;
         },
         {"<tr>", "<td>   </td>", "</tr>"}},
        {"blanks with a face get a font element without colour",
         1,
         1,
         [](TableDesign& d, TableOptions& o) {
             // The face is kept, but neither the table's colours nor a cell's own colour would
             // show on blanks, so the element carries the face alone.
             d.cell(1, 1).Content = "  ";
             d.cell(1, 1).FontFace = "Arial";
             o.use_table_colours = true;
         },
         {"<tr>", "<td><font face=\"Arial\">  </font></td>", "</tr>"}},
        {"an empty cell with a size",
         1,
         1,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).FontSize = "3"; },
         {"<tr>", "<td><font size=\"3\">&#160;</font></td>", "</tr>"}},
        {"a cell of its own colours, sizes in both units",
         1,
         1,
         [](TableDesign& d, TableOptions&) {
             // Zero is a valid background and gives #000000, so it must not be taken for "no
             // colour". Width and height have separate unit flags: clearing WidthInPixels makes 40
             // a percentage, while the height of 30 keeps its start unit, pixels.
             TableCell& c = d.cell(1, 1);
             c.Content = "x";
             c.TextColor = 0xFF;
             c.BackgroundColor = 0;
             c.Width = 40;
             c.WidthInPixels = 0;
             c.Height = 30;
             c.FontFace = "Times";
             c.FontSize = "+1";
         },
         {"<tr>",
          "<td width=\"40%\" height=\"30\" bgcolor=\"#000000\"><font color=\"#FF0000\" face=\"Times\" "
          "size=\"+1\">x</font></td>",
          "</tr>"}},
        {"content is written as stored, in Windows-1252",
         1,
         1,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).Content = "<b>caf\xC3\xA9</b>\r\nline \xE2\x84\xA6"; },
         {"<tr>", "<td><b>caf\xE9</b>", "line &#8486;</td>", "</tr>"}},
    };
    // Each case starts from a fresh design and fresh options, so no setting leaks into the next
    // one. In the last case the content's own "\r\n" ends a line, which is why one cell is
    // expected as two lines, and U+2126 appears as its decimal reference 8486.
    for (const Case& k : cases) {
        TableDesign design = sized(k.rows, k.cols);
        TableOptions options;
        k.design(design, options);
        EXPECT_EQ(rows_of(table_html(design, options)), k.lines) << k.what;
    }
}

// The HTML5 style of a small design, as a page and as a fragment.
TEST(TableHtml5, WorkedExamples)
{
    // Classes are numbered in the order they are first needed while walking the rows: c1 for the
    // plain text cell, c2 for the right-aligned one, c3 for the second row. That row's two cells
    // share 0xFFFF, so the background #FFFF00 goes on the row. Its empty cells get no class, since
    // the text colour is declared only where there is text.
    TableDesign design = sized(2, 2);
    design.cell(1, 1).Content = "A";
    design.cell(1, 2).Content = "caf\xC3\xA9";
    design.cell(1, 2).Align = 3;
    design.cell(2, 1).BackgroundColor = design.cell(2, 2).BackgroundColor = 0xFFFF;
    TableOptions options;
    options.add_html_wrapper = true;
    options.use_table_colours = true;
    EXPECT_EQ(table_html(design, options, PageEncoding::utf8, PageStyle::html5),
              "<!DOCTYPE html>\r\n"
              "<html lang=\"en\">\r\n"
              "<head>\r\n"
              "<meta charset=\"utf-8\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<title>Table of 2 rows and 2 columns.</title>\r\n"
              "<style>\r\n"
              "table { border: 1px outset black; border-spacing: 4px; background-color: #FFFFFF }\r\n"
              "td { border: 1px inset black; padding: 4px }\r\n"
              ".c1 { color: #000000 }\r\n"
              ".c2 { text-align: right; color: #000000 }\r\n"
              ".c3 { background-color: #FFFF00 }\r\n"
              "</style>\r\n"
              "</head>\r\n"
              "<body>\r\n"
              "\r\n"
              "<table>\r\n"
              "<tr>\r\n"
              "<td class=\"c1\">A</td>\r\n"
              "<td class=\"c2\">caf\xC3\xA9</td>\r\n"
              "</tr>\r\n"
              "<tr class=\"c3\">\r\n"
              "<td>&#160;</td>\r\n"
              "<td>&#160;</td>\r\n"
              "</tr>\r\n"
              "</table>\r\n"
              "\r\n"
              "</body>\r\n"
              "</html>\r\n"
              "\r\n");

    // Without the wrapper there is no head to hold a style sheet, so the rules move into style
    // attributes. The border and padding that the page states once under "td" are then repeated on
    // each cell, before the cell's own declarations, and centring becomes an automatic left and
    // right margin.
    options.add_html_wrapper = false;
    options.use_table_colours = false;
    options.center_table = true;
    EXPECT_EQ(table_html(design, options, PageEncoding::utf8, PageStyle::html5),
              "<table style=\"border: 1px outset black; border-spacing: 4px; margin: 0 auto\">\r\n"
              "<tr>\r\n"
              "<td style=\"border: 1px inset black; padding: 4px\">A</td>\r\n"
              "<td style=\"border: 1px inset black; padding: 4px; text-align: right\">caf\xC3\xA9</td>\r\n"
              "</tr>\r\n"
              "<tr style=\"background-color: #FFFF00\">\r\n"
              "<td style=\"border: 1px inset black; padding: 4px\">&#160;</td>\r\n"
              "<td style=\"border: 1px inset black; padding: 4px\">&#160;</td>\r\n"
              "</tr>\r\n"
              "</table>\r\n"
              "\r\n");
}

// Whatever the design, an HTML5 page or fragment has no presentational
// markup, carries its CSS in one place, keeps the spans and writes each
// character as itself.
TEST(TableHtml5, DesignsGivePagesWithoutObsoleteMarkup)
{
    // The strings expected must occur in the page and in the fragment alike. They are therefore
    // mostly single declarations or attributes, not whole rules, as the page puts them in a style
    // sheet and the fragment on the elements.
    struct Case {
        const char* what;
        int rows, cols;
        std::function<void(TableDesign&, TableOptions&)> design;
        std::vector<std::string> contains; // in the page and the fragment
    };
    const std::vector<Case> cases = {
        {"start values", 6, 6, [](TableDesign&, TableOptions&) {}, {"border-spacing: 4px", "padding: 4px"}},
        {"every table setting",
         2,
         3,
         [](TableDesign& d, TableOptions& o) {
             // With red in the lowest byte, 0x123456 is written as #563412. The table's border
             // width of 3 applies to its outer edge only; the cells keep an edge of 1px. A padding
             // of 0 is declared, as leaving it out would let the browser's own default apply.
             o.center_table = true;
             o.use_table_colours = true;
             o.background_colour = 0x123456;
             o.layout = {80, 0, 3, 0, 7};
             d.cell(1, 1).Content = "x";
         },
         {"width: 80%", "border: 3px outset black", "border-spacing: 7px", "background-color: #563412",
          "margin: 0 auto", "border: 1px inset black", "padding: 0px", "color: #000000"}},
        {"no border, padding or spacing",
         1,
         2,
         [](TableDesign&, TableOptions& o) {
             // Border 0 and padding and spacing of -1 leave nothing to declare, so the table and
             // cell tags must be bare, with neither a class nor a style.
             o.layout = {-1, 1, 0, -1, -1};
         },
         {"<table>", "<td>&#160;</td>"}},
        {"spans, alignments and colours",
         3,
         3,
         [](TableDesign& d, TableOptions&) {
             // The arguments are row, column, rows spanned and columns spanned. The second call
             // covers columns 1 and 2 of rows 2 and 3, which leaves the cell (2, 3) uncovered, so
             // the colours and text set on it below are written.
             d.change_span(1, 1, 1, 3);
             d.change_span(2, 1, 2, 2);
             d.cell(1, 1).Align = 2;
             d.cell(2, 1).VAlign = 3;
             d.cell(2, 3).BackgroundColor = 0xFF;
             d.cell(2, 3).TextColor = 0xFF00;
             d.cell(2, 3).Content = "y";
         },
         {"colspan=\"3\"", "rowspan=\"2\" colspan=\"2\"", "text-align: center", "vertical-align: bottom",
          "background-color: #FF0000; color: #00FF00"}},
        {"fonts and sizes",
         1,
         3,
         [](TableDesign& d, TableOptions&) {
             // The list of faces is split at the comma: the name is quoted and the generic "serif"
             // is not. A size of "+2" counts from 3 and gives 5, x-large. The height of 50 loses
             // padding of 4 and an edge of 1 at top and bottom, so 50 - 10 = 40px.
             d.cell(1, 1).FontFace = "Times New Roman, serif";
             d.cell(1, 1).FontSize = "+2";
             d.cell(1, 1).Width = 30;
             d.cell(1, 1).WidthInPixels = 0;
             d.cell(1, 2).FontSize = "7";
             d.cell(1, 3).Height = 50;
         },
         {"width: 30%; font-family: 'Times New Roman', serif; font-size: x-large", "font-size: xxx-large",
          "height: 40px"}},
        {"characters as themselves",
         1,
         3,
         [](TableDesign& d, TableOptions&) {
             // In HTML5 output the check mark's reference becomes the character even though the
             // Windows-1252 encoding is passed in. The second cell mixes decimal, "x" and "X"
             // forms: 151, 0x93, 0x94 and 128 stand for the em dash, the two curly double quotes
             // and the euro sign.
             d.cell(1, 1).Content = "caf\xC3\xA9 &#10003;";
             d.cell(1, 2).Content = "&#151;&#x93;&#X94;&#128;";
             d.cell(1, 3).FontFace = "Gr\xC3\xBC\xC3\x9F";
         },
         {"caf\xC3\xA9 \xE2\x9C\x93", "\xE2\x80\x94\xE2\x80\x9C\xE2\x80\x9D\xE2\x82\xAC",
          "font-family: 'Gr\xC3\xBC\xC3\x9F'"}},
    };
    // The leading space and the "=" limit the match to attributes: CSS such as "width: 80%" has a
    // colon, and "width=device-width" in the viewport line follows a quotation mark. The
    // attributes colspan and rowspan are not listed, as HTML5 keeps them.
    const std::regex obsolete(R"( (bgcolor|align|valign|width|height|border|cellpadding|cellspacing|color|face|size)=)"
                              R"(|<font|<center)",
                              std::regex::icase);
    // This matches references to 128 through 159, in decimal or as 80 to 9F in hexadecimal.
    const std::regex c1_reference("&#(12[89]|1[3-5][0-9]|[xX][89][0-9a-fA-F]);");
    for (const Case& k : cases) {
        TableDesign design = sized(k.rows, k.cols);
        TableOptions options;
        k.design(design, options);
        // The wrapper is set after the case's own function has run, so both forms are made from
        // one design whatever the case changed.
        options.add_html_wrapper = false;
        const std::string fragment = table_html(design, options, PageEncoding::windows1252, PageStyle::html5);
        options.add_html_wrapper = true;
        const std::string page = table_html(design, options, PageEncoding::windows1252, PageStyle::html5);

        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"))
            << k.what;
        EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
                  std::string::npos)
            << k.what;
        EXPECT_TRUE(page.ends_with("</table>\r\n\r\n</body>\r\n</html>\r\n\r\n")) << k.what;
        // The two forms exclude each other's way of carrying CSS: the page has no style attribute,
        // and the fragment has neither a style element nor a class that would refer to one.
        EXPECT_EQ(page.find(" style="), std::string::npos) << k.what;
        EXPECT_TRUE(fragment.starts_with("<table")) << k.what;
        EXPECT_EQ(fragment.find("<style"), std::string::npos) << k.what;
        EXPECT_EQ(fragment.find(" class="), std::string::npos) << k.what;
        for (const std::string& html : {page, fragment}) {
            EXPECT_FALSE(std::regex_search(html, obsolete)) << k.what << "\n" << html;
            EXPECT_FALSE(std::regex_search(html, c1_reference)) << k.what << "\n" << html;
            for (const std::string& part : k.contains)
                EXPECT_NE(html.find(part), std::string::npos) << k.what << ": " << part << "\n" << html;
        }
    }
}

// The language names the page's; the classic encoding plays no part.
TEST(TableHtml5, LanguageAndEncoding)
{
    TableDesign design = sized(1, 1);
    // The euro sign tells the encodings apart, as it is one byte in Windows-1252 and three in
    // UTF-8. Equal pages below show that the encoding argument changes nothing in this style.
    design.cell(1, 1).Content = "\xE2\x82\xAC";
    TableOptions options;
    options.add_html_wrapper = true;
    const std::string page = table_html(design, options, PageEncoding::utf8, PageStyle::html5, "pt-BR");
    EXPECT_NE(page.find("<html lang=\"pt-BR\">"), std::string::npos) << page;
    EXPECT_EQ(table_html(design, options, PageEncoding::windows1252, PageStyle::html5, "pt-BR"), page);
}

// A classic page is read in quirks mode, where a cell's height in pixels
// counts its padding and edge; the HTML5 cell gets the height of its content.
TEST(TableHtml5, CellHeightsAsQuirksModeDrawsThem)
{
    // The declared height is the cell's height less twice the padding and twice the cell's edge:
    // 60 - 8 - 2 = 50. The edge is 1px even for a border of 5, and absent for border 0, giving 52.
    // An unset padding counts as 1px, so 60 - 2 - 2 = 56. A percentage is left alone, and 18 - 16
    // - 2 = 0 leaves no declaration.
    struct Case {
        velmora::TableLayout layout;
        int height, in_pixels;
        const char* declaration; // empty: none
    };
    for (const Case& k : std::vector<Case>{
             {{-1, 1, 1, 4, 4}, 60, 1, "height: 50px"},
             {{-1, 1, 0, 4, 4}, 60, 1, "height: 52px"},
             {{-1, 1, 5, -1, 4}, 60, 1, "height: 56px"},
             {{-1, 1, 1, 4, 4}, 40, 0, "height: 40%"},
             {{-1, 1, 1, 8, 4}, 18, 1, ""},
         }) {
        TableDesign design = sized(1, 1);
        design.cell(1, 1).Height = k.height;
        design.cell(1, 1).HeightInPixels = k.in_pixels;
        TableOptions options;
        options.layout = k.layout;
        const std::string html = table_html(design, options, PageEncoding::utf8, PageStyle::html5);
        if (*k.declaration)
            EXPECT_NE(html.find(k.declaration), std::string::npos) << html;
        else
            EXPECT_EQ(html.find("height"), std::string::npos) << html;
    }
}

// Rows and cells with the same declarations share one class; covered cells
// write nothing.
TEST(TableHtml5, ClassesAreSharedAndSpansKept)
{
    TableDesign design = sized(3, 2);
    // The first cell now reaches into row 2, whose only written cell is in column 2. That cell
    // keeps its alignment itself, while in row 3, where both written cells agree, the alignment
    // moves to the row.
    design.change_span(1, 1, 2, 1);
    for (int r = 1; r <= 3; ++r) design.cell(r, 2).Align = 3;
    design.cell(3, 1).Align = design.cell(3, 2).Align = 3;
    TableOptions options;
    options.add_html_wrapper = true;
    // With everything unset there are no rules for the table or its cells, so the style sheet
    // holds just the one shared class. The same c1 must then serve on cells in rows 1 and 2 and on
    // the row tag of row 3.
    options.layout = {-1, 1, -1, -1, -1};
    const std::string page = table_html(design, options, PageEncoding::utf8, PageStyle::html5);
    EXPECT_NE(page.find("<style>\r\n.c1 { text-align: right }\r\n</style>"), std::string::npos) << page;
    const std::string rows = page.substr(page.find("<table>"));
    EXPECT_NE(rows.find("<tr>\r\n<td rowspan=\"2\">&#160;</td>\r\n<td class=\"c1\">&#160;</td>\r\n</tr>\r\n"
                        "<tr>\r\n<td class=\"c1\">&#160;</td>\r\n</tr>\r\n"
                        "<tr class=\"c1\">\r\n<td>&#160;</td>\r\n<td>&#160;</td>\r\n</tr>\r\n"),
              std::string::npos)
        << rows;
}

TEST(TableHtml5, FontSizesAsBrowsersReadThem)
{
    // A plain number is an absolute size; a signed one is added to 3. Both are held within 1 to 7:
    // "+4" gives 7, "-6" gives -3 and so 1, and a number too large for 32 bits still gives 7.
    // Leading blanks and trailing text are ignored, but a digit must come first or directly after
    // the sign, otherwise the result is empty.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1", "x-small"},
        {"2", "small"},
        {"3", "medium"},
        {"4", "large"},
        {"5", "x-large"},
        {"6", "xx-large"},
        {"7", "xxx-large"},
        {"0", "x-small"},
        {"99999999999", "xxx-large"},
        {"+1", "large"},
        {"+4", "xxx-large"},
        {"+0", "medium"},
        {"-1", "small"},
        {"-2", "x-small"},
        {"-6", "x-small"},
        {" 2", "small"},
        {"2x", "small"},
        {"+", ""},
        {"-", ""},
        {"", ""},
        {"   ", ""},
        {"x2", ""},
        {"+ 1", ""},
    };
    for (const auto& [size, keyword] : cases) EXPECT_EQ(velmora::css_font_size(size), keyword) << '"' << size << '"';
}

TEST(TableHtml5, FontFamiliesAreQuotedSafely)
{
    // Names are split at commas, trimmed, stripped of their own quotes and quoted again; empty
    // ones are dropped, and generic families are put in lower case without quotes. Characters that
    // could end the string, attribute or style element become hexadecimal escapes. The space after
    // each escape ends it: without it, "\26 e" would be read as the one code 26e.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Arial", "'Arial'"},
        {" Times New Roman ,SERIF", "'Times New Roman', serif"},
        {"'Comic Sans MS', \"Verdana\"", "'Comic Sans MS', 'Verdana'"},
        {"a\"b'c<d>&e\\f", "'a\\22 b\\27 c\\3C d\\3E \\26 e\\5C f'"},
        {"x,,monospace", "'x', monospace"},
        {" , ", ""},
        {"", ""},
    };
    for (const auto& [face, family] : cases) EXPECT_EQ(velmora::css_font_family(face), family) << face;
}

// Numeric references into 128 to 159 become the characters Windows-1252
// puts there; the five it leaves unassigned, and every other reference, stay.
TEST(TableHtml5, ReferencesIntoTheC1RangeBecomeCharacters)
{
    // A reference needs its semicolon, may have leading zeros ("&#0150;" is 150, the en dash), and
    // is found right after a broken one, as in "&#&#151;&". "&#8212;" stays although "&#10003;" is
    // decoded in other tests, so decoding is not general. One literal is split before "b" because
    // C++ would take that letter as another digit of \xAC.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"&#151;", "\xE2\x80\x94"},
        {"a&#x80;b&#X9f;", "a\xE2\x82\xAC"
                           "b\xC5\xB8"},
        {"&#0150;", "\xE2\x80\x93"},
        {"&#138;&#131;", "\xC5\xA0\xC6\x92"},
        {"&#129;&#x8D;", "&#129;&#x8D;"},
        {"&#8212;&#160;&#127;&#160", "&#8212;&#160;&#127;&#160"},
        {"&#151", "&#151"},
        {"&#&#151;&", "&#\xE2\x80\x94&"},
    };
    for (const auto& [content, written] : cases) {
        TableDesign design = sized(1, 1);
        design.cell(1, 1).Content = content;
        const std::string html = table_html(design, {}, PageEncoding::utf8, PageStyle::html5);
        // The ">" before and "</td>" after pin down the cell's entire content, so a stray
        // character on either side of the converted text fails the test.
        EXPECT_NE(html.find(">" + written + "</td>"), std::string::npos) << content << "\n" << html;
    }
}

TEST(TableHtmlWriter, WritesTheFileAndReportsFailures)
{
    velmora::test::TempDir dir;
    TableDesign design = sized(2, 2);
    const std::string page = dir.file("t.htm");
    const auto written = velmora::WriteTableHtml(design, {}, page);
    EXPECT_TRUE(written.created);
    EXPECT_EQ(written.caption, "HTML for table written.");
    EXPECT_EQ(velmora::test::read_file(page), table_html(design, {}));

    // The second write goes to the same path. Comparing the full file with the new HTML shows that
    // the old page is replaced, not added to.
    const auto html5 = velmora::WriteTableHtml(design, {}, page, PageEncoding::utf8, PageStyle::html5, "de");
    EXPECT_TRUE(html5.created);
    EXPECT_EQ(velmora::test::read_file(page), table_html(design, {}, PageEncoding::utf8, PageStyle::html5, "de"));

    // The three names fail for different reasons: a directory, a file in a directory that does not
    // exist, and an empty name. They give one common caption, unlike an existing file that refuses
    // to open, which is reported as "Failure: Error #2".
    for (const std::string& name : {dir.path().string(), dir.file("missing/t.htm"), std::string()}) {
        const auto failed = velmora::WriteTableHtml(design, {}, name);
        EXPECT_FALSE(failed.created);
        EXPECT_EQ(failed.caption, "Failure: Nothing written") << name;
    }
}

// A file that cannot be opened for writing keeps its content, and the
// failure names the opening stage. The file is read-only; the write runs in a
// child process that drops root's right to ignore that.
TEST(TableHtmlWriter, AnExistingFileThatCannotBeOpenedStaysAsItWas)
{
    velmora::test::TempDir dir;
    const std::string locked = dir.write("locked.htm", "an older page\r\n");
    // The child may run as another user, who needs to pass through the directory to reach the
    // file. Otherwise the write would fail on the path and not on the file's own permissions.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(locked, std::filesystem::perms(0444));

    // The exit status is how the child tells the parent what happened, since a failed expectation
    // in the child would not be counted in the parent's test run.
    enum Outcome { refused = 0, written = 1, other_failure = 2, cannot_drop_root = 3 };
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group has to go first: once the user id is no longer root's, setgid would be
        // refused. A run that is not root skips both calls, as the read-only mode already binds
        // it.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(cannot_drop_root);
        const auto result = velmora::WriteTableHtml(sized(1, 1), {}, locked);
        // _exit ends the child without running destructors, exit handlers or buffered output
        // copied from the parent, so the temporary directory and the test report stay the parent's
        // business.
        if (result.created) _exit(written);
        _exit(result.caption == "Failure: Error #2" ? refused : other_failure);
    }
    // A failed fork returns -1 and stops the test here, before waitpid could take that value to
    // mean any child.
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit; a child killed by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannot_drop_root) GTEST_SKIP() << "root could not drop its privileges";
    EXPECT_EQ(WEXITSTATUS(status), refused) << "0 refused with Error #2, 1 written, 2 another caption";
    // The parent reads the file, as the caption alone would not show whether opening it had
    // already emptied it.
    EXPECT_EQ(velmora::test::read_file(locked), "an older page\r\n");
}

} // namespace
