#include "shell/main_window.h"

#include "shell/control_names.h"
#include "shell/file_field.h"
#include "shell/link_label.h"
#include "tablecreator/table_creator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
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

template <class Key>
QPushButton* button(const QString& caption, const QString& name, Key key, const QString& tip = {})
{
    auto* b = named(new QPushButton(caption), name, key);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

template <class Key>
FileField* file_field(const QString& name, Key key)
{
    auto* field = named(new FileField, name, key);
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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), colour_sets_(this), table_layouts_(this)
{
    setObjectName("frmMain");
    table_creator_ = std::make_unique<TableCreator>(static_cast<TableCreatorWindow&>(*this));
    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->setDocumentMode(true);
    SSTab1->addTab(build_template_tab(), "HTML &Template");
    SSTab1->addTab(build_text_tab(), "Te&xt to HTML");
    SSTab1->addTab(build_code_tab(), "&Code to HTML");
    SSTab1->addTab(build_list_tab(), "Data to &List");
    SSTab1->addTab(build_table_tab(), "Data to T&able");
    SSTab1->addTab(build_table_creator_tab(), "Table C&reator");
    table_creator_tab_name_ = SSTab1->tabText(tab_of(Tool::table_creator));
    setCentralWidget(SSTab1);
    // The action and view buttons are enabled only once their fields allow.
    for (const ToolControls& tool : tools_) {
        for (QPushButton* b : {tool.cmdPerformOperation, tool.cmdViewOutputFile, tool.cmdViewInputFile})
            if (b != nullptr) b->setEnabled(false);
    }
    for (const HeaderFooterControls& set : headers_)
        for (QPushButton* b : {set.cmdViewHeaderFile, set.cmdViewFooterFile}) b->setEnabled(false);

    // A change of the Table Creator's colours or layout is a step of its
    // history.
    colour_sets_.changed = [this] {
        reset_current_result();
        table_creator_->table_colours_changed();
        schedule_save();
    };
    colour_sets_.colours_chosen = [this](ColourSet set) {
        if (set == ColourSet::table_creator) table_creator_->DrawTable();
    };
    table_layouts_.changed = [this](LayoutSet set, const TableLayout& before) {
        reset_current_result();
        if (set == LayoutSet::table_creator) table_creator_->table_layout_changed(before);
        schedule_save();
    };
    table_layouts_.cancelled = [this] { FocusTabStrip(); };
    connect_tool_tabs();
    connect_option_controls();
    enter_presses_buttons_.watch(SSTab1);
    keyboard_return_.watch();
    save_timer_.setSingleShot(true);
    save_timer_.setInterval(300);
    connect(&save_timer_, &QTimer::timeout, this, [this] { save_settings(); });
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::build_file_fields(Tool tool)
{
    ToolControls& t = tools_[tool];
    auto* box = new QGroupBox("Files");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    if (reads_input_file(tool)) {
        t.txbInputFile = file_field("txbInputFile", tool);
        t.cmdSpecifyInputFile = button("&Specify input file", "cmdSpecifyInputFile", tool);
        t.cmdViewInputFile = button("&View input file", "cmdViewInputFile", tool);
        add_row(grid, "&Input file:", t.txbInputFile, {t.cmdSpecifyInputFile, t.cmdViewInputFile});
    }
    t.txbOutputFile = file_field("txbOutputFile", tool);
    t.cmdSpecifyOutputFile =
        button("S&pecify output file", "cmdSpecifyOutputFile", tool,
               tool == Tool::html_template ? "Specify the file in which to save the HTML template." : QString());
    t.cmdViewOutputFile = button("Vie&w output file", "cmdViewOutputFile", tool);
    add_row(grid, "&Output file:", t.txbOutputFile, {t.cmdSpecifyOutputFile, t.cmdViewOutputFile});
    return box;
}

QWidget* MainWindow::build_header_footer_fields(HeaderSet set)
{
    HeaderFooterControls& h = headers_[set];
    auto* box = new QGroupBox("Custom header and footer (optional)");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    h.txbCustomHeaderFile = file_field("txbCustomHeaderFile", set);
    h.cmdSpecifyCustomHeaderFile =
        button("Specify custo&m header file", "cmdSpecifyCustomHeaderFile", set,
               "A custom header file contains HTML code to be placed at the start of the HTML document.");
    h.cmdViewHeaderFile = button("View hea&der file", "cmdViewHeaderFile", set);
    add_row(grid, "&Header file:", h.txbCustomHeaderFile, {h.cmdSpecifyCustomHeaderFile, h.cmdViewHeaderFile});
    h.txbCustomFooterFile = file_field("txbCustomFooterFile", set);
    h.cmdSpecifyCustomFooterFile =
        button("Specif&y custom footer file", "cmdSpecifyCustomFooterFile", set,
               "A custom footer file contains HTML code to be placed at the end of the HTML document.");
    // The template's tab has no "View input file" to take V.
    h.cmdViewFooterFile = button(set == HeaderSet::html_template ? "&View footer file" : "Vi&ew footer file",
                                 "cmdViewFooterFile", set);
    add_row(grid, "&Footer file:", h.txbCustomFooterFile, {h.cmdSpecifyCustomFooterFile, h.cmdViewFooterFile});
    return box;
}

QWidget* MainWindow::build_action_row(Tool tool)
{
    ToolControls& t = tools_[tool];
    const int tab = tab_of(tool);
    const auto caption = [tool] {
        switch (tool) {
        case Tool::text_to_html: return "Co&nvert input text file to output HTML file";
        case Tool::code_to_html: return "Co&nvert code file to HTML file";
        case Tool::data_to_list: return "Create &HTML for list";
        case Tool::data_to_table: return "Co&nvert data to table";
        case Tool::table_creator: return "Cr&eate table";
        case Tool::html_template: return "Cr&eate HTML template";
        }
        return "";
    };
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    t.action_tip = tool == Tool::table_creator ? "Create the HTML code for this table." : "";
    t.cmdPerformOperation = button(caption(), "cmdPerformOperation", tool, t.action_tip);
    t.cmdPerformOperation->setDefault(true);
    buttons->addWidget(t.cmdPerformOperation);
    if (has_header_set(tool)) {
        const HeaderSet set = header_set_of(tool);
        // Named by the index of its tab.
        headers_[set].Clear = button("Clear all text &boxes", "Clear", tab);
        buttons->addWidget(headers_[set].Clear);
    }
    buttons->addStretch(1);
    t.cmdQuit = button("&Quit", "cmdQuit", tab);
    buttons->addWidget(t.cmdQuit);
    layout->addLayout(buttons);

    auto* guide = new QHBoxLayout;
    if (tool != Tool::table_creator) {
        t.lblUserGuide = named(new QLabel("User guide:"), "lblUserGuide", tab);
        guide->addWidget(t.lblUserGuide);
    }
    t.lblDocumentation = named(new LinkLabel, "lblDocumentation", tab);
    t.lblDocumentation->clicked = [this, tool] { LaunchBrowser(tools_[tool].lblDocumentation->address()); };
    guide->addWidget(t.lblDocumentation);
    guide->addStretch(1);

    t.Label2 = named(new QLabel, "Label2", tool);
    // Results quote file contents and names: "<HTML>" is shown, not obeyed.
    t.Label2->setTextFormat(Qt::PlainText);
    QFont bold = t.Label2->font();
    bold.setBold(true);
    t.Label2->setFont(bold);
    t.Label2->setWordWrap(true);
    // Two lines are kept for the result, so that nothing below it moves when
    // a result appears or is cleared.
    t.Label2->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing());
    t.Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(t.Label2);
    layout->addSpacing(8);
    layout->addLayout(guide);
    return row;
}

QWidget* MainWindow::build_template_tab()
{
    auto* title = new QGroupBox("Page");
    auto* grid = new QGridLayout(title);
    lblTitle = named(new QLabel("T&itle:"), "lblTitle");
    txbTitle = named(new QLineEdit, "txbTitle");
    lblTitle->setBuddy(txbTitle);
    grid->addWidget(lblTitle, 0, 0);
    grid->addWidget(txbTitle, 0, 1);
    grid->setColumnStretch(1, 1);
    return tab_page({title, build_file_fields(Tool::html_template), build_header_footer_fields(HeaderSet::html_template),
                     colour_sets_.make_controls(ColourSet::html_template), build_action_row(Tool::html_template)});
}

QWidget* MainWindow::build_text_tab()
{
    return tab_page({build_file_fields(Tool::text_to_html), build_header_footer_fields(HeaderSet::text_to_html),
                     colour_sets_.make_controls(ColourSet::text_to_html), build_action_row(Tool::text_to_html)});
}

QWidget* MainWindow::build_code_tab()
{
    CodeOptionControls& o = code_options_;
    auto* options = new QGroupBox("Layout");
    auto* grid = new QGridLayout(options);
    o.cboMarginSpaces = named(new QComboBox, "cboMarginSpaces");
    o.cboTabSpaces = named(new QComboBox, "cboTabSpaces");
    o.lblMarginSpaces2 = named(new QLabel("spaces"), "lblMarginSpaces2");
    o.lblTabSpaces2 = named(new QLabel("spaces"), "lblTabSpaces2");
    auto* margin = named(new QLabel("Add left &margin of"), "lblMarginSpaces1");
    auto* tabs = named(new QLabel("Conv&ert tab characters to"), "lblTabSpaces1");
    margin->setBuddy(o.cboMarginSpaces);
    tabs->setBuddy(o.cboTabSpaces);
    grid->addWidget(margin, 0, 0);
    grid->addWidget(o.cboMarginSpaces, 0, 1);
    grid->addWidget(o.lblMarginSpaces2, 0, 2);
    grid->addWidget(tabs, 1, 0);
    grid->addWidget(o.cboTabSpaces, 1, 1);
    grid->addWidget(o.lblTabSpaces2, 1, 2);
    grid->setColumnStretch(3, 1);
    return tab_page({build_file_fields(Tool::code_to_html), options, build_action_row(Tool::code_to_html)});
}

QWidget* MainWindow::build_list_tab()
{
    ListOptionControls& o = list_options_;
    auto* kind = new QGroupBox("List");
    auto* kind_grid = new QGridLayout(kind);
    o.optOrderedList = named(new QRadioButton("Or&dered list"), "optOrderedList");
    o.optUnorderedList = named(new QRadioButton("&Unordered list"), "optUnorderedList");
    o.cboOrderedList = named(new QComboBox, "cboOrderedList");
    o.cboUnorderedList = named(new QComboBox, "cboUnorderedList");
    kind_grid->addWidget(o.optOrderedList, 0, 0);
    kind_grid->addWidget(o.cboOrderedList, 0, 1);
    kind_grid->addWidget(o.optUnorderedList, 1, 0);
    kind_grid->addWidget(o.cboUnorderedList, 1, 1);
    kind_grid->setColumnStretch(2, 1);

    auto* items = new QGroupBox("Items");
    auto* items_grid = new QGridLayout(items);
    o.optReadListData = named(new QRadioButton("R&ead (and count) list items from input file"), "optReadListData");
    o.optBlankListWithItemNumbers =
        named(new QRadioButton("&Blank list with item numbers"), "optBlankListWithItemNumbers");
    o.optBlankList = named(new QRadioButton("Blan&k list (do not read items from input file)"), "optBlankList");
    o.lblItemSeparator = named(new QLabel("Item separator is"), "lblItemSeparator");
    o.cboItemSeparator = named(new QComboBox, "cboItemSeparator");
    o.lblNumberOfItems = named(new QLabel("Number o&f items in list:"), "lblNumberOfItems");
    o.txbNumberOfItems = named(new QLineEdit, "txbNumberOfItems");
    o.lblNumberOfItems->setBuddy(o.txbNumberOfItems);
    o.lblStartNumber = named(new QLabel("Start number:"), "lblStartNumber");
    o.txbStartNumber = named(new QLineEdit, "txbStartNumber");
    items_grid->addWidget(o.optReadListData, 0, 0);
    items_grid->addWidget(o.lblItemSeparator, 0, 1);
    items_grid->addWidget(o.cboItemSeparator, 0, 2);
    items_grid->addWidget(o.optBlankListWithItemNumbers, 1, 0);
    items_grid->addWidget(o.optBlankList, 2, 0);
    items_grid->addWidget(o.lblNumberOfItems, 1, 1);
    items_grid->addWidget(o.txbNumberOfItems, 1, 2);
    items_grid->addWidget(o.lblStartNumber, 2, 1);
    items_grid->addWidget(o.txbStartNumber, 2, 2);
    items_grid->setColumnStretch(3, 1);

    auto* page = new QGroupBox("Page");
    auto* page_layout = new QHBoxLayout(page);
    o.chkAddHTMLWrapper2 = named(new QCheckBox("Add HT&ML wrapper"), "chkAddHTMLWrapper2");
    o.chkCenterList = named(new QCheckBox("Ce&nter list"), "chkCenterList");
    page_layout->addWidget(o.chkAddHTMLWrapper2);
    page_layout->addWidget(o.chkCenterList);
    page_layout->addStretch(1);
    return tab_page({build_file_fields(Tool::data_to_list), kind, items, page, build_action_row(Tool::data_to_list)});
}

QWidget* MainWindow::build_table_tab()
{
    TableOptionControls& o = table_options_;
    auto* options = new QGroupBox("Table");
    auto* grid = new QGridLayout(options);
    auto* separator = named(new QLabel("Separator c&haracter:"), "lblSeparatorChar");
    separator->setToolTip("The character used to separate table values in the input file.");
    o.cboSeparatorChar = named(new QComboBox, "cboSeparatorChar");
    separator->setBuddy(o.cboSeparatorChar);
    // The tab has more controls than letters to spare: this label has none.
    auto* padding = named(new QLabel("Number of left/right padding spaces:"), "lblNumberRightLeftPaddingSpaces");
    o.cboPaddingSpaces = named(new QComboBox, "cboPaddingSpaces");
    o.chkAddHTMLWrapper3 = named(new QCheckBox("Add HT&ML wrapper"), "chkAddHTMLWrapper3");
    o.chkCenterText3 = named(new QCheckBox("C&enter text (other than numbers) in cells"), "chkCenterText3");
    o.chkCenterTable3 = named(new QCheckBox("Center ta&ble"), "chkCenterTable3");
    o.chkCsv = named(new QCheckBox("CSV (quoted fiel&ds)"), "chkCsv");
    o.chkCsv->setToolTip("Read the file as a spreadsheet saves it: a field in double quotes may hold the separator, "
                         "\"\" for a quote and line breaks; the text of every field is shown as it stands.");
    o.chkFirstRowHeader = named(new QCheckBox("&First row is a header"), "chkFirstRowHeader");
    grid->addWidget(separator, 0, 0);
    grid->addWidget(o.cboSeparatorChar, 0, 1);
    grid->addWidget(o.chkCsv, 0, 2);
    grid->addWidget(padding, 1, 0);
    grid->addWidget(o.cboPaddingSpaces, 1, 1);
    grid->addWidget(o.chkFirstRowHeader, 1, 2);
    grid->addWidget(o.chkAddHTMLWrapper3, 2, 0);
    grid->addWidget(o.chkCenterText3, 3, 0);
    grid->addWidget(o.chkCenterTable3, 4, 0);
    grid->addWidget(table_layouts_.make_button(LayoutSet::data_to_table), 4, 1);
    grid->setColumnStretch(3, 1);
    return tab_page({build_file_fields(Tool::data_to_table), options, colour_sets_.make_controls(ColourSet::data_to_table),
                     build_action_row(Tool::data_to_table)});
}

QWidget* MainWindow::build_table_creator_tab()
{
    // The grid takes the room the window gives the tab.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(build_file_fields(Tool::table_creator));
    layout->addWidget(table_creator_->controls(), 1);
    auto* table = new QHBoxLayout;
    table->addWidget(colour_sets_.make_controls(ColourSet::table_creator), 1);
    table->addWidget(table_layouts_.make_button(LayoutSet::table_creator));
    layout->addLayout(table);
    layout->addWidget(build_action_row(Tool::table_creator));
    return page;
}

// What the Table Creator needs of the window: its colour and layout sets, its
// output field and its result line.

ColourChoice MainWindow::table_colours() const { return colour_sets_.choice(ColourSet::table_creator); }

void MainWindow::set_table_colours(const ColourChoice& colours)
{
    colour_sets_.set_choice(ColourSet::table_creator, colours);
}

TableLayout MainWindow::table_layout() const { return table_layouts_.layout(LayoutSet::table_creator); }

void MainWindow::set_table_layout(const TableLayout& layout)
{
    table_layouts_.set_layout(LayoutSet::table_creator, layout);
}

QString MainWindow::output_file() const { return tools_[Tool::table_creator].txbOutputFile->text(); }

void MainWindow::set_output_file(const QString& path) { tools_[Tool::table_creator].txbOutputFile->setText(path); }

void MainWindow::show_result(const std::string& caption, bool created)
{
    show_outcome(Tool::table_creator, QString::fromStdString(caption), created);
}

void MainWindow::show_note(const QString& text) { tools_[Tool::table_creator].Label2->setText(text); }

void MainWindow::show_design_name(const QString& file_name, bool changed)
{
    QString name = table_creator_tab_name_;
    // "&" in a file name is no mnemonic.
    if (!file_name.isEmpty()) name += " - " + QFileInfo(file_name).fileName().replace(u'&', "&&");
    if (changed) name += " *";
    SSTab1->setTabText(tab_of(Tool::table_creator), name);
}

SpecifyColorsDialog& MainWindow::colour_chooser() { return colour_sets_.chooser(); }

} // namespace velmora
