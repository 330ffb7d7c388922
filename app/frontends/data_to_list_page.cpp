/*
 * Builds the tab that turns a text file into an HTML list or makes a blank list of a given length.
 * The item source, one of three radio buttons, steers the rest: apply_item_source() and
 * update_list_controls() enable the fields that matter for it, and run() passes on either the
 * separator or the checked numbers. Setting a button in code sends no click, so
 * fill_start_values() and restored() call the enabling methods themselves. Edits and choices reset
 * the result shown.
 */
#include "frontends/data_to_list_page.h"

#include "common/control_names.h"
#include "encoding/page_encoding.h"
#include "frontends/conversion_library.h"
#include "frontends/file_problems.h"
#include "frontends/option_lists.h"
#include "frontends/page_host.h"
#include "outcomes/result_captions.h"
#include "platform/platform.h"
#include "platform/text_trim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

namespace {

} // namespace

DataToListPage::DataToListPage(PageHost& host)
    : ToolPage({.tool = Tool::data_to_list,
                .tab_name = "Data to &List",
                .action_caption = "Create &HTML for list",
                .input_filter = "Text files (*.txt *.text *.md *.csv)"},
               host)
{
}

std::vector<QWidget*> DataToListPage::build_options()
{
    // Radio buttons exclude each other only within one parent, so the separate group boxes keep
    // the list kind and the item source independent of each other.
    auto* kind = new QGroupBox("List");
    auto* kind_grid = new QGridLayout(kind);
    optOrderedList = named(new QRadioButton("Or&dered list"), "optOrderedList");
    optUnorderedList = named(new QRadioButton("&Unordered list"), "optUnorderedList");
    cboOrderedList = named(new QComboBox, "cboOrderedList");
    cboUnorderedList = named(new QComboBox, "cboUnorderedList");
    kind_grid->addWidget(optOrderedList, 0, 0);
    kind_grid->addWidget(cboOrderedList, 0, 1);
    kind_grid->addWidget(optUnorderedList, 1, 0);
    kind_grid->addWidget(cboUnorderedList, 1, 1);
    kind_grid->setColumnStretch(2, 1);

    auto* items = new QGroupBox("Items");
    auto* items_grid = new QGridLayout(items);
    optReadListData = named(new QRadioButton("R&ead (and count) list items from input file"), "optReadListData");
    optBlankListWithItemNumbers =
        named(new QRadioButton("&Blank list with item numbers"), "optBlankListWithItemNumbers");
    optBlankList = named(new QRadioButton("Blan&k list (do not read items from input file)"), "optBlankList");
    lblItemSeparator = named(new QLabel("Item separator is"), "lblItemSeparator");
    cboItemSeparator = named(new QComboBox, "cboItemSeparator");
    lblNumberOfItems = named(new QLabel("Number o&f items in list:"), "lblNumberOfItems");
    txbNumberOfItems = named(new QLineEdit, "txbNumberOfItems");
    lblNumberOfItems->setBuddy(txbNumberOfItems);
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
    chkAddHTMLWrapper2 = named(new QCheckBox("Add HT&ML wrapper"), "chkAddHTMLWrapper2");
    chkCenterList = named(new QCheckBox("Ce&nter list"), "chkCenterList");
    page_layout->addWidget(chkAddHTMLWrapper2);
    page_layout->addWidget(chkCenterList);
    page_layout->addStretch(1);
    // Last, because it connects the controls made above through their member pointers.
    connect_options();
    return {kind, items, page};
}

void DataToListPage::connect_options()
{
    // The kind decides which style list is enabled and, for a blank list, whether a start number
    // applies.
    for (QRadioButton* kind : {optOrderedList, optUnorderedList}) {
        connect(kind, &QRadioButton::clicked, this, [this] {
            update_list_controls();
            host_.reset_current_result();
        });
    }
    for (QComboBox* choice : {cboOrderedList, cboUnorderedList, cboItemSeparator})
        connect(choice, &QComboBox::activated, this, [this] { host_.reset_current_result(); });
    connect(txbStartNumber, &QLineEdit::textChanged, this, [this] { host_.reset_current_result(); });
    // missing_for_run() reads this count, so each edit also refreshes the command states. The
    // start number is not looked at until blank_list_numbers() runs.
    connect(txbNumberOfItems, &QLineEdit::textChanged, this, [this] {
        host_.reset_current_result();
        host_.refresh_command_states();
    });
    connect(optReadListData, &QRadioButton::clicked, this, [this] { item_source_chosen(); });
    for (QRadioButton* blank : {optBlankList, optBlankListWithItemNumbers}) {
        connect(blank, &QRadioButton::clicked, this, [this] {
            // Before startup is completed, a click here neither changes the controls nor moves the
            // focus.
            if (!host_.startup_completed()) return;
            item_source_chosen();
            txbNumberOfItems->setFocus();
        });
    }
    connect(txbNumberOfItems, &QLineEdit::returnPressed, this, [this] {
        // The start number is enabled only for an ordered list, so for an unordered one Return
        // goes straight to the tab strip. end(false) puts the cursor behind the text without
        // selecting it.
        if (optOrderedList->isChecked()) {
            txbStartNumber->setFocus();
            txbStartNumber->end(false);
        } else {
            host_.focus_tab_strip();
        }
    });
    connect(txbStartNumber, &QLineEdit::returnPressed, this, [this] { host_.focus_tab_strip(); });
    for (QCheckBox* box : {chkAddHTMLWrapper2, chkCenterList})
        connect(box, &QCheckBox::clicked, this, [this] { host_.reset_current_result(); });
}

bool DataToListPage::reads_input() const { return optReadListData->isChecked(); }

QString DataToListPage::missing_for_run() const
{
    if (optBlankListWithItemNumbers->isChecked() &&
        number_read_from(txbNumberOfItems->text().toUtf8().toStdString()) <= 0)
        return "Give the number of items in the list first.";
    return ToolPage::missing_for_run();
}

void DataToListPage::apply_item_source()
{
    // The fields that do not apply are only disabled. Their contents stay and are there again when
    // the user switches back.
    const bool from_file = reads_input();
    for (QWidget* w : std::initializer_list<QWidget*>{controls_.cmdSpecifyInputFile, controls_.txbInputFile,
                                                      lblItemSeparator, cboItemSeparator})
        w->setEnabled(from_file);
    lblNumberOfItems->setEnabled(!from_file);
    txbNumberOfItems->setEnabled(!from_file);
    // A blank list numbers its items from the start number when ordered.
    lblStartNumber->setEnabled(!from_file && optOrderedList->isChecked());
    txbStartNumber->setEnabled(!from_file && optOrderedList->isChecked());
}

void DataToListPage::item_source_chosen()
{
    // The full reaction to a new source. restored() calls apply_item_source() alone, without this
    // reset and refresh.
    apply_item_source();
    reset_result();
    host_.refresh_command_states();
}

void DataToListPage::update_list_controls()
{
    const bool ordered = optOrderedList->isChecked();
    cboOrderedList->setEnabled(ordered);
    cboUnorderedList->setEnabled(!ordered);
    // With items from a file the start number stays as apply_item_source() left it, disabled,
    // whatever the list kind.
    if (optBlankList->isChecked() || optBlankListWithItemNumbers->isChecked()) {
        lblStartNumber->setEnabled(ordered);
        txbStartNumber->setEnabled(ordered);
    }
}

void DataToListPage::shown()
{
    update_list_controls();
    // The number field is enabled only for a blank list, and a disabled field cannot take the
    // focus.
    if (txbNumberOfItems->isEnabled())
        txbNumberOfItems->setFocus();
    else
        host_.focus_tab_strip();
}

void DataToListPage::fill_start_values()
{
    optUnorderedList->setChecked(true);
    // run() passes the index of the chosen entry to the library, so the order of these entries is
    // part of the call: "i,ii,iii" is style 2. The same holds for the unordered styles and the
    // separators below, where "Blank line" is 1.
    fill(cboOrderedList, {"unspecified", "1,2,3", "i,ii,iii", "I, II, III", "a,b,c", "A,B,C"}, 1);
    fill(cboUnorderedList, {"unspecified", "disc", "circle", "square"}, 1);
    optReadListData->setChecked(true);
    // Called after both radio choices are set, because the enabling depends on the source and on
    // the kind.
    item_source_chosen();
    update_list_controls();
    txbNumberOfItems->clear();
    txbStartNumber->setText("1");
    fill(cboItemSeparator, {"End-of-line (CR/LF)", "Blank line", "Initial numeral (e.g. 12.)", "Initial asterisk (*)"},
         0);
    for (QCheckBox* box : {chkAddHTMLWrapper2, chkCenterList}) box->setChecked(false);
}

std::vector<RememberedControl> DataToListPage::remembered_controls() const
{
    return {{"ordered", optOrderedList},
            {"unordered", optUnorderedList},
            {"ordered_style", cboOrderedList},
            {"unordered_style", cboUnorderedList},
            {"items_from_file", optReadListData},
            {"blank_numbered", optBlankListWithItemNumbers},
            {"blank", optBlankList},
            {"item_separator", cboItemSeparator},
            {"number_of_items", txbNumberOfItems},
            {"start_number", txbStartNumber},
            {"html_wrapper", chkAddHTMLWrapper2},
            {"center_list", chkCenterList}};
}

void DataToListPage::restored()
{
    apply_item_source();
    update_list_controls();
}

// Checks the two fields of a blank list and writes items and start only when both pass. A refusal
// shows a message, puts the field in question back to empty or "1", and returns false, on which
// run() stops.
bool DataToListPage::blank_list_numbers(int& items, int& start)
{
    const auto refuse = [this](const char* text) {
        platform().message(host_.window_widget(), text, "Error", MessageIcon::exclamation, MessageButtons::ok);
    };
    // Rounding saturates, so a count of 1e30 is too large, not negative.
    const long long count = rounded_half_to_even(typed_number(txbNumberOfItems));
    // The count is tested after rounding: 0.5 becomes 0 and is refused, 0.6 becomes 1 and passes,
    // 999.5 becomes 1000 and is refused below.
    if (count <= 0) {
        refuse("Invalid number of items!");
        txbNumberOfItems->clear();
        return false;
    }
    if (count >= 1000) {
        refuse("Number of items must be less than 1000.");
        txbNumberOfItems->clear();
        return false;
    }
    // An empty start number counts as 1, and the field is made to show it before it is read.
    if (trim_spaces(txbStartNumber->text()).isEmpty()) txbStartNumber->setText("1");
    // Checked before rounding: 999.5 is refused although it rounds to 1000.
    const double first = typed_number(txbStartNumber);
    // The unrounded value is tested, so 0.6 is refused here although the same entry would pass as
    // a count.
    if (first < 1) {
        refuse("Invalid start number!");
        txbStartNumber->setText("1");
        return false;
    }
    if (first > 999) {
        refuse("Start number must be less than 1000.");
        txbStartNumber->setText("1");
        return false;
    }
    // Both values now lie between 1 and 999 and fit an int. Rounding cannot take the start number
    // out of that range; a half goes to the even neighbour, so 2.5 becomes 2.
    items = static_cast<int>(count);
    start = static_cast<int>(rounded_half_to_even(first));
    return true;
}

void DataToListPage::run()
{
    const bool ordered = optOrderedList->isChecked();
    // The style is an index into the list of the chosen kind, so the same number means different
    // styles for ordered and unordered lists.
    const int style = (ordered ? cboOrderedList : cboUnorderedList)->currentIndex();
    const int source = optBlankList->isChecked()                  ? VELM62_ITEMS_BLANK
                       : optBlankListWithItemNumbers->isChecked() ? VELM62_ITEMS_NUMBERED
                                                                  : VELM62_ITEMS_FROM_FILE;
    // Values that do not apply to the source keep VELM62_NOT_SPECIFIED: the separation for a blank
    // list, the count and the start number for items from a file.
    int items = VELM62_NOT_SPECIFIED;
    int start = VELM62_NOT_SPECIFIED;
    int separation = VELM62_NOT_SPECIFIED;
    RunFiles files{.output = path_in(controls_.txbOutputFile)};
    if (source != VELM62_ITEMS_FROM_FILE) {
        // The user has already seen the reason in a message, so the run ends without an outcome
        // and before the library is needed.
        if (!blank_list_numbers(items, start)) return;
    } else {
        separation = cboItemSeparator->currentIndex();
        files.input = path_in(controls_.txbInputFile);
    }

    // A blank list is made from no file: UTF-8 on a UTF-8 locale.
    const bool utf8_page = source != VELM62_ITEMS_FROM_FILE && locale_page_encoding() == PageEncoding::utf8;
    // The page encoding is chosen here and not in the call below: datalist() builds it into the
    // flags of the function it returns.
    const ConversionLibrary::Datalist datalist =
        host_.conversion_library().datalist(utf8_page ? PageEncoding::utf8 : PageEncoding::follow_input);
    if (datalist == nullptr) {
        show_outcome(library_missing_caption(), false);
        return;
    }
    // A wrapped list's title names its input file.
    const int result = datalist(QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                                flag(ordered), style, source, items, start, separation,
                                flag(chkAddHTMLWrapper2->isChecked()), flag(chkCenterList->isChecked()));
    // The result code gives both the caption, worded for the list kind, and whether a page was
    // made. files goes along for the explanation, with its input set only when the items came from
    // a file.
    show_outcome(explained_caption(list_result_caption(result, ordered), result, files),
                 made_page(Converter::data_to_list, result));
}

} // namespace velmora
