// The option controls of the Code to HTML, Data to List and Data to Table
// tabs: their captions, which enable which, and the results they reset.
#include "shell/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

// Runs once to wire the controls. The handlers read the widgets' state when they fire, so nothing
// here sets a starting state.
void MainWindow::connect_option_controls()
{
    // Code to HTML: "1 space", "2 spaces".
    const CodeOptionControls& code = code_options_;
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // sets these lists must call show_space_units itself.
    for (QComboBox* list : {code.cboMarginSpaces, code.cboTabSpaces}) {
        connect(list, &QComboBox::activated, this, [this] {
            show_space_units();
            reset_current_result();
        });
    }

    // Data to List.
    const ListOptionControls& list = list_options_;
    // A radio button emits clicked on a user's click but not on setChecked, so selecting a kind
    // from code leaves the dependent controls as they were until UpdateListControls is called.
    for (QRadioButton* kind : {list.optOrderedList, list.optUnorderedList}) {
        connect(kind, &QRadioButton::clicked, this, [this] {
            UpdateListControls();
            reset_current_result();
        });
    }
    for (QComboBox* choice : {list.cboOrderedList, list.cboUnorderedList, list.cboItemSeparator})
        connect(choice, &QComboBox::activated, this, [this] { reset_current_result(); });
    // Unlike clicked and activated, textChanged also fires when code changes the text, so the
    // corrections CreateListHtml makes to a number field reset the result too.
    connect(list.txbStartNumber, &QLineEdit::textChanged, this, [this] { reset_current_result(); });
    connect(list.txbNumberOfItems, &QLineEdit::textChanged, this, [this] {
        reset_current_result();
        RefreshCommandStates();
    });
    connect(list.optReadListData, &QRadioButton::clicked, this, [this] { read_list_items_chosen(); });
    // Until start-up has completed, a click here neither changes the enabled controls nor moves
    // the focus.
    for (QRadioButton* blank : {list.optBlankList, list.optBlankListWithItemNumbers}) {
        connect(blank, &QRadioButton::clicked, this, [this] {
            if (blnStartupCompleted) blank_list_chosen();
        });
    }
    // Return leads on to the start number only for an ordered list, where that field applies.
    // end(false) puts the cursor after the text without selecting it. The lambda copies the struct
    // of pointers, not the widgets.
    connect(list.txbNumberOfItems, &QLineEdit::returnPressed, this, [this, list] {
        if (list.optOrderedList->isChecked()) {
            list.txbStartNumber->setFocus();
            list.txbStartNumber->end(false);
        } else {
            FocusTabStrip();
        }
    });
    connect(list.txbStartNumber, &QLineEdit::returnPressed, this, [this] { FocusTabStrip(); });

    // Check boxes of the Data to List and Data to Table tabs, and the table's
    // lists.
    const TableOptionControls& table = table_options_;
    for (QCheckBox* box : {list.chkAddHTMLWrapper2, list.chkCenterList, table.chkAddHTMLWrapper3, table.chkCenterText3,
                           table.chkCenterTable3})
        connect(box, &QCheckBox::clicked, this, [this] { reset_current_result(); });
    for (QComboBox* choice : {table.cboSeparatorChar, table.cboPaddingSpaces})
        connect(choice, &QComboBox::activated, this, [this] { reset_current_result(); });
    // The header row is a choice of the CSV reading only.
    connect(table.chkCsv, &QCheckBox::toggled, this, [this, table](bool csv) {
        // The toggled signal also follows changes made by code, but it comes only on a change: a
        // box that starts unchecked sends nothing. The header box keeps its check while disabled,
        // and ConvertDataToTable ignores it without CSV.
        table.chkFirstRowHeader->setEnabled(csv);
        reset_current_result();
    });
    connect(table.chkFirstRowHeader, &QCheckBox::clicked, this, [this] { reset_current_result(); });
}

void MainWindow::show_space_units()
{
    const CodeOptionControls& code = code_options_;
    for (const auto& [list, after] :
         {std::pair{code.cboMarginSpaces, code.lblMarginSpaces2}, {code.cboTabSpaces, code.lblTabSpaces2}})
        after->setText(list->currentText() == "1" ? "space" : "spaces");
}

// Switches the controls between the two sources: the input file and separator for reading, the
// counts for both kinds of blank list. The start number follows the same rule as in
// UpdateListControls, so the two must change together.
void MainWindow::apply_item_source()
{
    const ListOptionControls& list = list_options_;
    const ToolControls& t = tools_[Tool::data_to_list];
    const bool from_file = list.optReadListData->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.cmdSpecifyInputFile, t.txbInputFile, list.lblItemSeparator, list.cboItemSeparator})
        w->setEnabled(from_file);
    list.lblNumberOfItems->setEnabled(!from_file);
    list.txbNumberOfItems->setEnabled(!from_file);
    // A blank list numbers its items from the start number when ordered.
    list.lblStartNumber->setEnabled(!from_file && list.optOrderedList->isChecked());
    list.txbStartNumber->setEnabled(!from_file && list.optOrderedList->isChecked());
}

void MainWindow::read_list_items_chosen()
{
    apply_item_source();
    // Names the tool rather than using reset_current_result, so it does not depend on which tab is
    // shown.
    ResetResult(Tool::data_to_list);
    RefreshCommandStates();
}

void MainWindow::blank_list_chosen()
{
    apply_item_source();
    ResetResult(Tool::data_to_list);
    RefreshCommandStates();
    // Comes after apply_item_source, because a disabled field cannot take the focus.
    list_options_.txbNumberOfItems->setFocus();
}

void MainWindow::UpdateListControls()
{
    const ListOptionControls& list = list_options_;
    const bool ordered = list.optOrderedList->isChecked();
    list.cboOrderedList->setEnabled(ordered);
    list.cboUnorderedList->setEnabled(!ordered);
    // While items are read from a file, the start number stays as apply_item_source left it,
    // disabled; a change of list kind must not enable it.
    if (list.optBlankList->isChecked() || list.optBlankListWithItemNumbers->isChecked()) {
        list.lblStartNumber->setEnabled(ordered);
        list.txbStartNumber->setEnabled(ordered);
    }
}

} // namespace velmora
