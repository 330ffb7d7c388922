#include "shell/main_window.h"

#include "colours/colour_sample.h"
#include "shell/control_names.h"
#include "shell/link_label.h"
#include "tablecreator/table_creator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

QPushButton* button(const QString& caption, const QString& name, int index = -1, const QString& tip = {})
{
    auto* b = named(new QPushButton(caption), name, index);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

QLineEdit* file_field(const QString& name, int index)
{
    auto* field = named(new QLineEdit, name, index);
    field->setMinimumWidth(360);
    field->setClearButtonEnabled(true);
    return field;
}

// A row of a grid: a label, the field, and buttons after it.
void add_row(QGridLayout* grid, const QString& label, QLineEdit* field, std::initializer_list<QPushButton*> buttons)
{
    const int row = grid->rowCount();
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    int column = 2;
    for (QPushButton* b : buttons) grid->addWidget(b, row, column++);
}

QWidget* tab_page(std::initializer_list<QWidget*> parts)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QWidget* part : parts) layout->addWidget(part);
    layout->addStretch(1);
    return page;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    table_creator = std::make_unique<TableCreator>(*this);
    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->setDocumentMode(true);
    SSTab1->addTab(build_template_tab(), "HTML &Template");
    SSTab1->addTab(build_text_tab(), "Te&xt to HTML");
    SSTab1->addTab(build_code_tab(), "&Code to HTML");
    SSTab1->addTab(build_list_tab(), "Data to &List");
    SSTab1->addTab(build_table_tab(), "Data to T&able");
    SSTab1->addTab(build_table_creator_tab(), "Table C&reator");
    setCentralWidget(SSTab1);
    // The action and view buttons are enabled only once their fields allow.
    for (auto* buttons : {&cmdPerformOperation, &cmdViewOutputFile})
        for (QPushButton* b : *buttons) b->setEnabled(false);
    for (QPushButton* b : cmdViewInputFile) b->setEnabled(false);
    for (auto* buttons : {&cmdViewHeaderFile, &cmdViewFooterFile})
        for (QPushButton* b : *buttons) b->setEnabled(false);
    connect_tool_tabs();
    connect_option_controls();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::build_file_fields(int tool, bool with_input)
{
    auto* box = new QGroupBox("Files");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    if (with_input) {
        txbInputFile[tool] = file_field("txbInputFile", tool);
        cmdSpecifyInputFile[tool] = button("Specify input file", "cmdSpecifyInputFile", tool);
        cmdViewInputFile[tool] = button("View input file", "cmdViewInputFile", tool);
        add_row(grid, "&Input file:", txbInputFile[tool], {cmdSpecifyInputFile[tool], cmdViewInputFile[tool]});
    }
    txbOutputFile[tool] = file_field("txbOutputFile", tool);
    cmdSpecifyOutputFile[tool] =
        button("Specify output file", "cmdSpecifyOutputFile", tool,
               tool == 5 ? "Specify the file in which to save the HTML template." : QString());
    cmdViewOutputFile[tool] = button("View output file", "cmdViewOutputFile", tool);
    add_row(grid, "&Output file:", txbOutputFile[tool], {cmdSpecifyOutputFile[tool], cmdViewOutputFile[tool]});
    return box;
}

QWidget* MainWindow::build_header_footer_fields(int h)
{
    auto* box = new QGroupBox("Custom header and footer (optional)");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    txbCustomHeaderFile[h] = file_field("txbCustomHeaderFile", h);
    cmdSpecifyCustomHeaderFile[h] =
        button("Specify custom header file", "cmdSpecifyCustomHeaderFile", h,
               "A custom header file contains HTML code to be placed at the start of the HTML document.");
    cmdViewHeaderFile[h] = button("View header file", "cmdViewHeaderFile", h);
    add_row(grid, "&Header file:", txbCustomHeaderFile[h], {cmdSpecifyCustomHeaderFile[h], cmdViewHeaderFile[h]});
    txbCustomFooterFile[h] = file_field("txbCustomFooterFile", h);
    cmdSpecifyCustomFooterFile[h] =
        button("Specify custom footer file", "cmdSpecifyCustomFooterFile", h,
               "A custom footer file contains HTML code to be placed at the end of the HTML document.");
    cmdViewFooterFile[h] = button("View footer file", "cmdViewFooterFile", h);
    add_row(grid, "&Footer file:", txbCustomFooterFile[h], {cmdSpecifyCustomFooterFile[h], cmdViewFooterFile[h]});
    return box;
}

QWidget* MainWindow::build_colour_set(int c)
{
    const bool page = c == 1 || c == 2;
    auto* box = new QGroupBox(page ? "Page colors" : "Table colors");
    auto* layout = new QHBoxLayout(box);
    chkUseSpecifiedColors[c] = named(
        new QCheckBox(c == 3 ? "Use specified table colors" : "&Use specified colors for text and background"),
        "chkUseSpecifiedColors", c);
    cmdSpecifyColors[c] =
        button(page ? "Specify page colors" : "Specify table colors", "cmdSpecifyColors", c);
    layout->addWidget(chkUseSpecifiedColors[c]);
    layout->addWidget(cmdSpecifyColors[c]);
    if (c == 0) {
        picSample = named(new ColourSample, "picSample");
        picSample->setFixedSize(150, 24);
        // The sample's room is kept while it is hidden, so the window does
        // not change its size when it appears.
        QSizePolicy keep_room = picSample->sizePolicy();
        keep_room.setRetainSizeWhenHidden(true);
        picSample->setSizePolicy(keep_room);
        picSample->hide();
    }
    if (c < 3) {
        lblTextColor[c] = named(new QLabel("Text color:"), "lblTextColor", c);
        lblTextHex[c] = named(new QLabel("#000000"), "lblTextHex", c);
        lblBackgroundColor[c] = named(new QLabel("Background color:"), "lblBackgroundColor", c);
        lblBackgroundHex[c] = named(new QLabel("#FFFFFF"), "lblBackgroundHex", c);
        layout->addSpacing(12);
        // Room for the widest colour text.
        for (QLabel* hex : {lblTextHex[c], lblBackgroundHex[c]}) {
            hex->setTextFormat(Qt::PlainText);
            hex->setMinimumWidth(hex->fontMetrics().horizontalAdvance("#WWWWWW"));
        }
        for (QLabel* label : {lblTextColor[c], lblTextHex[c], lblBackgroundColor[c], lblBackgroundHex[c]})
            layout->addWidget(label);
    }
    if (c == 0) layout->addWidget(picSample);
    layout->addStretch(1);
    return box;
}

QWidget* MainWindow::build_action_row(int tool, int tab, int clear)
{
    static const char* const captions[] = {"Convert input text file to output HTML file",
                                           "Convert code file to HTML file",
                                           "Create HTML for list",
                                           "Convert data to table",
                                           "Create table",
                                           "Create HTML template"};
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    cmdPerformOperation[tool] = button(captions[tool], "cmdPerformOperation", tool,
                                       tool == 4 ? "Create the HTML code for this table." : QString());
    cmdPerformOperation[tool]->setDefault(true);
    buttons->addWidget(cmdPerformOperation[tool]);
    if (clear >= 0) {
        Clear[clear] = button("Clear all text boxes", "Clear", clear);
        buttons->addWidget(Clear[clear]);
    }
    buttons->addStretch(1);
    cmdQuit[tab] = button("Quit", "cmdQuit", tab);
    buttons->addWidget(cmdQuit[tab]);
    layout->addLayout(buttons);

    auto* guide = new QHBoxLayout;
    if (tab < 5) {
        lblUserGuide[tab] = named(new QLabel("User guide:"), "lblUserGuide", tab);
        guide->addWidget(lblUserGuide[tab]);
    }
    lblDocumentation[tab] = named(new LinkLabel, "lblDocumentation", tab);
    lblDocumentation[tab]->clicked = [this, tab] { LaunchBrowser(lblDocumentation[tab]->address()); };
    guide->addWidget(lblDocumentation[tab]);
    guide->addStretch(1);

    Label2[tool] = named(new QLabel, "Label2", tool);
    // Results quote file contents and names: "<HTML>" is shown, not obeyed.
    Label2[tool]->setTextFormat(Qt::PlainText);
    QFont bold = Label2[tool]->font();
    bold.setBold(true);
    Label2[tool]->setFont(bold);
    Label2[tool]->setWordWrap(true);
    // Two lines are kept for the result, so that nothing below it moves when
    // a result appears or is cleared.
    Label2[tool]->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing());
    Label2[tool]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Label2[tool]);
    layout->addSpacing(8);
    layout->addLayout(guide);
    return row;
}

QWidget* MainWindow::build_template_tab()
{
    auto* title = new QGroupBox("Page");
    auto* grid = new QGridLayout(title);
    lblTitle = named(new QLabel("Titl&e:"), "lblTitle");
    txbTitle = named(new QLineEdit, "txbTitle");
    lblTitle->setBuddy(txbTitle);
    grid->addWidget(lblTitle, 0, 0);
    grid->addWidget(txbTitle, 0, 1);
    grid->setColumnStretch(1, 1);
    return tab_page({title, build_file_fields(5, false), build_header_footer_fields(1), build_colour_set(1),
                     build_action_row(5, 0, 0)});
}

QWidget* MainWindow::build_text_tab()
{
    return tab_page({build_file_fields(0, true), build_header_footer_fields(0), build_colour_set(2),
                     build_action_row(0, 1, 1)});
}

QWidget* MainWindow::build_code_tab()
{
    auto* options = new QGroupBox("Layout");
    auto* grid = new QGridLayout(options);
    cboMarginSpaces = named(new QComboBox, "cboMarginSpaces");
    cboTabSpaces = named(new QComboBox, "cboTabSpaces");
    lblMarginSpaces2 = named(new QLabel("spaces"), "lblMarginSpaces2");
    lblTabSpaces2 = named(new QLabel("spaces"), "lblTabSpaces2");
    auto* margin = named(new QLabel("Add left &margin of"), "lblMarginSpaces1");
    auto* tabs = named(new QLabel("Con&vert tab characters to"), "lblTabSpaces1");
    margin->setBuddy(cboMarginSpaces);
    tabs->setBuddy(cboTabSpaces);
    grid->addWidget(margin, 0, 0);
    grid->addWidget(cboMarginSpaces, 0, 1);
    grid->addWidget(lblMarginSpaces2, 0, 2);
    grid->addWidget(tabs, 1, 0);
    grid->addWidget(cboTabSpaces, 1, 1);
    grid->addWidget(lblTabSpaces2, 1, 2);
    grid->setColumnStretch(3, 1);
    return tab_page({build_file_fields(1, true), options, build_action_row(1, 2, -1)});
}

QWidget* MainWindow::build_list_tab()
{
    auto* kind = new QGroupBox("List");
    auto* kind_grid = new QGridLayout(kind);
    optOrderedList = named(new QRadioButton("Ordered list"), "optOrderedList");
    optUnorderedList = named(new QRadioButton("Unordered list"), "optUnorderedList");
    cboOrderedList = named(new QComboBox, "cboOrderedList");
    cboUnorderedList = named(new QComboBox, "cboUnorderedList");
    kind_grid->addWidget(optOrderedList, 0, 0);
    kind_grid->addWidget(cboOrderedList, 0, 1);
    kind_grid->addWidget(optUnorderedList, 1, 0);
    kind_grid->addWidget(cboUnorderedList, 1, 1);
    kind_grid->setColumnStretch(2, 1);

    auto* items = new QGroupBox("Items");
    auto* items_grid = new QGridLayout(items);
    optReadListData = named(new QRadioButton("Read (and count) list items from input file"), "optReadListData");
    optBlankListWithItemNumbers =
        named(new QRadioButton("Blank list with item numbers"), "optBlankListWithItemNumbers");
    optBlankList = named(new QRadioButton("Blank list (do not read items from input file)"), "optBlankList");
    lblItemSeparator = named(new QLabel("Item separator is"), "lblItemSeparator");
    cboItemSeparator = named(new QComboBox, "cboItemSeparator");
    lblNumberOfItems = named(new QLabel("Number of items in list:"), "lblNumberOfItems");
    txbNumberOfItems = named(new QLineEdit, "txbNumberOfItems");
    lblStartNumber = named(new QLabel("Start number:"), "lblStartNumber");
    txbStartNumber = named(new QLineEdit, "txbStartNumber");
    items_grid->addWidget(optReadListData, 0, 0);
    items_grid->addWidget(lblItemSeparator, 0, 1);
    items_grid->addWidget(cboItemSeparator, 0, 2);
    items_grid->addWidget(optBlankListWithItemNumbers, 1, 0);
    items_grid->addWidget(optBlankList, 2, 0);
    items_grid->addWidget(lblNumberOfItems, 1, 1);
    items_grid->addWidget(txbNumberOfItems, 1, 2);
    items_grid->addWidget(lblStartNumber, 2, 1);
    items_grid->addWidget(txbStartNumber, 2, 2);
    items_grid->setColumnStretch(3, 1);

    auto* page = new QGroupBox("Page");
    auto* page_layout = new QHBoxLayout(page);
    chkAddHTMLWrapper2 = named(new QCheckBox("Add HTML wrapper"), "chkAddHTMLWrapper2");
    chkCenterList = named(new QCheckBox("Center list"), "chkCenterList");
    page_layout->addWidget(chkAddHTMLWrapper2);
    page_layout->addWidget(chkCenterList);
    page_layout->addStretch(1);
    return tab_page({build_file_fields(2, true), kind, items, page, build_action_row(2, 3, -1)});
}

QWidget* MainWindow::build_table_tab()
{
    auto* options = new QGroupBox("Table");
    auto* grid = new QGridLayout(options);
    auto* separator = named(new QLabel("&Separator character:"), "lblSeparatorChar");
    separator->setToolTip("The character used to separate table values in the input file.");
    cboSeparatorChar = named(new QComboBox, "cboSeparatorChar");
    separator->setBuddy(cboSeparatorChar);
    auto* padding =
        named(new QLabel("Number of left/right &padding spaces:"), "lblNumberRightLeftPaddingSpaces");
    cboPaddingSpaces = named(new QComboBox, "cboPaddingSpaces");
    padding->setBuddy(cboPaddingSpaces);
    chkAddHTMLWrapper3 = named(new QCheckBox("Add HTML wrapper"), "chkAddHTMLWrapper3");
    chkCenterText3 = named(new QCheckBox("Center text (other than numbers) in cells"), "chkCenterText3");
    chkCenterTable3 = named(new QCheckBox("Center table"), "chkCenterTable3");
    cmdSpecifyBorder[0] = button("Specify width, border, cell padding and spacing", "cmdSpecifyBorder", 0);
    grid->addWidget(separator, 0, 0);
    grid->addWidget(cboSeparatorChar, 0, 1);
    grid->addWidget(padding, 1, 0);
    grid->addWidget(cboPaddingSpaces, 1, 1);
    grid->addWidget(chkAddHTMLWrapper3, 2, 0);
    grid->addWidget(chkCenterText3, 3, 0);
    grid->addWidget(chkCenterTable3, 4, 0);
    grid->addWidget(cmdSpecifyBorder[0], 4, 1);
    grid->setColumnStretch(2, 1);
    return tab_page({build_file_fields(3, true), options, build_colour_set(0), build_action_row(3, 4, -1)});
}

QWidget* MainWindow::build_table_creator_tab()
{
    // The grid takes the room the window gives the tab.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(build_file_fields(4, false));
    layout->addWidget(table_creator->controls(), 1);
    auto* table = new QHBoxLayout;
    cmdSpecifyBorder[1] = button("Specify width etc.", "cmdSpecifyBorder", 1,
                                 "Specify table width, border, cell padding and spacing.");
    table->addWidget(build_colour_set(3), 1);
    table->addWidget(cmdSpecifyBorder[1]);
    layout->addLayout(table);
    layout->addWidget(build_action_row(4, 5, -1));
    return page;
}

} // namespace velmora
