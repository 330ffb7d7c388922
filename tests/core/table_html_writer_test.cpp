// The HTML of a designed table: what goes on the table, the rows and the
// cells, and the outcome of writing it to a file.
#include "table/table_html_writer.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using velmora::TableCell;
using velmora::TableDesign;
using velmora::table_html;
using velmora::TableOptions;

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
    std::size_t start = html.find("\r\n") + 2;
    for (std::size_t end; (end = html.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = html.substr(start, end - start);
        if (line == "</table>") break;
        lines.push_back(line);
    }
    return lines;
}

TEST(TableHtmlWriter, WorkedExamples)
{
    TableDesign design = sized(1, 2);
    design.cell(1, 1).Content = "A";
    TableOptions options;
    EXPECT_EQ(table_html(design, options),
              "<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\">\r\n"
              "<tr>\r\n"
              "<td>A</td>\r\n"
              "<td>&#160;</td>\r\n"
              "</tr>\r\n"
              "</table>\r\n"
              "\r\n");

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
    design.cell(1, 1).Content = "caf\xC3\xA9 \xE2\x9C\x93";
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
    EXPECT_TRUE(page.starts_with("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                                 "content=\"text/html; charset=utf-8\">\r\n<title>Table of "))
        << page;
}

TEST(TableHtmlWriter, TableAttributes)
{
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
    struct Case {
        const char* what;
        int rows, cols;
        std::function<void(TableDesign&, TableOptions&)> design;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"one column puts everything on its cells", 1, 1,
         [](TableDesign& d, TableOptions&) {
             d.cell(1, 1).Align = 2;
             d.cell(1, 1).VAlign = 1;
             d.cell(1, 1).BackgroundColor = 0xFF;
         },
         {"<tr>", "<td align=\"center\" valign=\"top\" bgcolor=\"#FF0000\">&#160;</td>", "</tr>"}},
        {"a shared alignment goes on the row", 1, 2,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).Align = d.cell(1, 2).Align = 2; },
         {"<tr align=\"center\">", "<td>&#160;</td>", "<td>&#160;</td>", "</tr>"}},
        {"different backgrounds stay on the cells", 1, 2,
         [](TableDesign& d, TableOptions&) { d.cell(1, 2).BackgroundColor = 0xFF00; },
         {"<tr>", "<td>&#160;</td>", "<td bgcolor=\"#00FF00\">&#160;</td>", "</tr>"}},
        {"a shared background goes on the row", 1, 2,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).BackgroundColor = d.cell(1, 2).BackgroundColor = 0xFF00; },
         {"<tr bgcolor=\"#00FF00\">", "<td>&#160;</td>", "<td>&#160;</td>", "</tr>"}},
        {"a covered cell writes no line", 2, 2,
         [](TableDesign& d, TableOptions&) { d.change_span(1, 1, 2, 1); },
         {"<tr>", "<td rowspan=\"2\">&#160;</td>", "<td>&#160;</td>", "</tr>", "<tr>", "<td>&#160;</td>",
          "</tr>"}},
        {"blanks with a colour get no font element", 1, 1,
         [](TableDesign& d, TableOptions&) {
             d.cell(1, 1).Content = "   ";
             d.cell(1, 1).TextColor = 0;
         },
         {"<tr>", "<td>   </td>", "</tr>"}},
        {"blanks with a face get a font element without colour", 1, 1,
         [](TableDesign& d, TableOptions& o) {
             d.cell(1, 1).Content = "  ";
             d.cell(1, 1).FontFace = "Arial";
             o.use_table_colours = true;
         },
         {"<tr>", "<td><font face=\"Arial\">  </font></td>", "</tr>"}},
        {"an empty cell with a size", 1, 1, [](TableDesign& d, TableOptions&) { d.cell(1, 1).FontSize = "3"; },
         {"<tr>", "<td><font size=\"3\">&#160;</font></td>", "</tr>"}},
        {"a cell of its own colours, sizes in both units", 1, 1,
         [](TableDesign& d, TableOptions&) {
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
        {"content is written as stored, in Windows-1252", 1, 1,
         [](TableDesign& d, TableOptions&) { d.cell(1, 1).Content = "<b>caf\xC3\xA9</b>\r\nline \xE2\x84\xA6"; },
         {"<tr>", "<td><b>caf\xE9</b>", "line &#8486;</td>", "</tr>"}},
    };
    for (const Case& k : cases) {
        TableDesign design = sized(k.rows, k.cols);
        TableOptions options;
        k.design(design, options);
        EXPECT_EQ(rows_of(table_html(design, options)), k.lines) << k.what;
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
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(locked, std::filesystem::perms(0444));

    enum Outcome { refused = 0, written = 1, other_failure = 2, cannot_drop_root = 3 };
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(cannot_drop_root);
        const auto result = velmora::WriteTableHtml(sized(1, 1), {}, locked);
        if (result.created) _exit(written);
        _exit(result.caption == "Failure: Error #2" ? refused : other_failure);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannot_drop_root) GTEST_SKIP() << "root could not drop its privileges";
    EXPECT_EQ(WEXITSTATUS(status), refused) << "0 refused with Error #2, 1 written, 2 another caption";
    EXPECT_EQ(velmora::test::read_file(locked), "an older page\r\n");
}

} // namespace
