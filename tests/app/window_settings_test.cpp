// velm877.conf: what it keeps is read back as written, keyed by the names of
// the tools, sets and choosers; a file of the first format, keyed by their
// numbers, is read into the same names, so that no user loses settings.
#include "shell/window_settings.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <QString>

using velmora::ColourChoice;
using velmora::ColourSet;
using velmora::Tool;
using velmora::WindowSettings;
using velmora::test::TempDir;

namespace {

// Carries TempDir's paths over to the settings functions, which take a QString; fromStdString
// reads the bytes as UTF-8.
QString qt(const std::string& text) { return QString::fromStdString(text); }

// A file as the first format wrote it: every control, the choosers' folders
// by the tools' numbers, the colour sets by their numbers, the tab by its.
constexpr const char* numbered_file = R"([General]
format=1

[colours_0]
use=true
text=1056816
background=15790320

[colours_1]
use=false
text=255
background=65280

[colours_2]
use=true
text=16711680
background=0

[controls]
cboMarginSpaces=1
cboTabSpaces=2
optOrderedList=true
optUnorderedList=false
cboOrderedList=3
cboUnorderedList=2
optReadListData=false
optBlankListWithItemNumbers=true
optBlankList=false
cboItemSeparator=1
txbNumberOfItems=12
txbStartNumber=5
chkAddHTMLWrapper2=true
chkCenterList=false
cboSeparatorChar=2
cboPaddingSpaces=0
chkAddHTMLWrapper3=true
chkCenterText3=false
chkCenterTable3=true
chkCsv=true
chkFirstRowHeader=true
txbTitle=My page
txbCustomHeaderFile_0=/h/text-head.htm
txbCustomFooterFile_0=/h/text-foot.htm
txbCustomHeaderFile_1=/h/page-head.htm
txbCustomFooterFile_1=/h/page-foot.htm
lblGone=kept by no control

[folders]
input_0=/in/text
input_3=/in/data
output_4=/out/tables
output_5=/out/pages
output_9=/out/no-such-tool
header=/h
last=/out/pages

[quit]
ask=false

[view]
answer=browser

[window]
tab=4
)";

// Whole maps are compared below, so a key too many fails as surely as a missing one. The same
// number means different things in different sections: folder 0 belongs to text_to_html, colour
// set 0 to data_to_table, and the tabs are counted in an order of their own.
TEST(WindowSettings, TheNumberedFormatIsReadByName)
{
    TempDir dir;
    const WindowSettings settings = velmora::read_window_settings(qt(dir.write("velm877.conf", numbered_file)));

    // The end of an old control name decides its tool: txbCustomHeaderFile_0 goes to text_to_html
    // and txbCustomHeaderFile_1 to html_template, while chkAddHTMLWrapper2 goes to data_to_list
    // and chkAddHTMLWrapper3 to data_to_table. Values stay text, so "true" and "12" are compared
    // as strings.
    const QMap<QString, QString> controls{
        {"code_to_html/margin_spaces", "1"},
        {"code_to_html/tab_spaces", "2"},
        {"data_to_list/ordered", "true"},
        {"data_to_list/unordered", "false"},
        {"data_to_list/ordered_style", "3"},
        {"data_to_list/unordered_style", "2"},
        {"data_to_list/items_from_file", "false"},
        {"data_to_list/blank_numbered", "true"},
        {"data_to_list/blank", "false"},
        {"data_to_list/item_separator", "1"},
        {"data_to_list/number_of_items", "12"},
        {"data_to_list/start_number", "5"},
        {"data_to_list/html_wrapper", "true"},
        {"data_to_list/center_list", "false"},
        {"data_to_table/separator", "2"},
        {"data_to_table/padding_spaces", "0"},
        {"data_to_table/html_wrapper", "true"},
        {"data_to_table/center_text", "false"},
        {"data_to_table/center_table", "true"},
        {"data_to_table/csv", "true"},
        {"data_to_table/first_row_header", "true"},
        {"html_template/title", "My page"},
        {"text_to_html/header_file", "/h/text-head.htm"},
        {"text_to_html/footer_file", "/h/text-foot.htm"},
        {"html_template/header_file", "/h/page-head.htm"},
        {"html_template/footer_file", "/h/page-foot.htm"},
    };
    // lblGone is in the file but not in this map, so a reader that passed unknown controls through
    // would fail here.
    EXPECT_EQ(settings.controls, controls);
    // Only numbered keys are renamed, as input_3 to input_data_to_table; header and last keep
    // theirs. No tool has the number 9, so output_9 has to be dropped.
    const QMap<QString, QString> folders{{"input_text_to_html", "/in/text"},
                                         {"input_data_to_table", "/in/data"},
                                         {"output_table_creator", "/out/tables"},
                                         {"output_html_template", "/out/pages"},
                                         {"header", "/h"},
                                         {"last", "/out/pages"}};
    EXPECT_EQ(settings.folders, folders);
    // The file holds colours in decimal: 1056816 is 0x102030 and 15790320 is 0xF0F0F0. A set that
    // is switched off, as colours_1 is, still keeps its two colours.
    EXPECT_EQ(settings.colours[ColourSet::data_to_table], (ColourChoice{true, 0x102030, 0xF0F0F0}));
    EXPECT_EQ(settings.colours[ColourSet::html_template], (ColourChoice{false, 0xFF, 0xFF00}));
    EXPECT_EQ(settings.colours[ColourSet::text_to_html], (ColourChoice{true, 0xFF0000, 0}));
    // Tab 4 was Data to Table's: the HTML Template's tab came first.
    EXPECT_EQ(settings.tab, Tool::data_to_table);
    EXPECT_EQ(settings.view_answer, QString("browser"));
    EXPECT_FALSE(settings.ask_before_quit);
}

// Writes settings, looks at the file as text, then reads it back. The look at the text matters
// because a writer and a reader that shared the same mistake would still agree with each other.
TEST(WindowSettings, WhatIsWrittenIsReadBackByName)
{
    TempDir dir;
    WindowSettings written;
    // Just two controls are set, and the maps must come back equal, so the reader may not fill in
    // entries for controls the file leaves out.
    written.controls = {{"data_to_list/start_number", "7"}, {"html_template/header_file", "/h/head.htm"}};
    written.folders = {{"input_code_to_html", "/src"}, {"last", "/src"}};
    written.colours[ColourSet::text_to_html] = {true, 0x123456, 0x654321};
    written.colours[ColourSet::data_to_table] = {false, 0x10, 0x20};
    written.tab = Tool::table_creator;
    written.view_answer = "code";
    written.ask_before_quit = false;
    const QString path = qt(dir.file("velm877.conf"));
    // An assertion and not an expectation, since everything below needs the file to exist.
    ASSERT_TRUE(velmora::write_window_settings(path, written));

    const std::string file = velmora::test::read_file(dir.file("velm877.conf"));
    EXPECT_NE(file.find("format=2"), std::string::npos);
    EXPECT_NE(file.find("tab=table_creator"), std::string::npos);
    // The key has to follow its section heading directly, so this also fixes the order of the
    // keys. The file holds a single backslash, and the background 0x20 is written in decimal as
    // 32.
    EXPECT_NE(file.find("[colours]\ndata_to_table\\background=32"), std::string::npos) << file;

    const WindowSettings read = velmora::read_window_settings(path);
    EXPECT_EQ(read.controls, written.controls);
    EXPECT_EQ(read.folders, written.folders);
    EXPECT_EQ(read.colours[ColourSet::text_to_html], written.colours[ColourSet::text_to_html]);
    EXPECT_EQ(read.colours[ColourSet::data_to_table], written.colours[ColourSet::data_to_table]);
    EXPECT_EQ(read.tab, Tool::table_creator);
    EXPECT_EQ(read.view_answer, QString("code"));
    EXPECT_FALSE(read.ask_before_quit);
}

TEST(WindowSettings, AnUnknownTabNameIsNoTab)
{
    TempDir dir;
    // A 4 would be data_to_table's tab in the first format. Under format=2 the value is taken as a
    // name, no tool is called "4", and the tab stays empty.
    const std::string path = dir.write("velm877.conf", "[General]\nformat=2\n[window]\ntab=4\n");
    EXPECT_FALSE(velmora::read_window_settings(qt(path)).tab.has_value());
}

} // namespace
