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

void MainWindow::connect_option_controls()
{
    // Code to HTML: "1 space", "2 spaces".
    for (const auto& [list, after] : {std::pair{cboMarginSpaces, lblMarginSpaces2}, {cboTabSpaces, lblTabSpaces2}}) {
        connect(list, &QComboBox::activated, this, [this, list = list, after = after] {
            after->setText(list->currentText() == "1" ? "space" : "spaces");
            ResetResult(-1);
        });
    }

    // Data to List.
    for (QRadioButton* kind : {optOrderedList, optUnorderedList}) {
        connect(kind, &QRadioButton::clicked, this, [this] {
            UpdateListControls();
            ResetResult(-1);
        });
    }
    for (QComboBox* list : {cboOrderedList, cboUnorderedList, cboItemSeparator})
        connect(list, &QComboBox::activated, this, [this] { ResetResult(-1); });
    connect(txbStartNumber, &QLineEdit::textChanged, this, [this] { ResetResult(-1); });
    connect(txbNumberOfItems, &QLineEdit::textChanged, this, [this] {
        ResetResult(-1);
        RefreshCommandStates();
    });
    connect(optReadListData, &QRadioButton::clicked, this, [this] { read_list_items_chosen(); });
    for (QRadioButton* blank : {optBlankList, optBlankListWithItemNumbers}) {
        connect(blank, &QRadioButton::clicked, this, [this] {
            if (blnStartupCompleted) blank_list_chosen();
        });
    }
    connect(txbNumberOfItems, &QLineEdit::returnPressed, this, [this] {
        if (optOrderedList->isChecked()) {
            txbStartNumber->setFocus();
            txbStartNumber->end(false);
        } else {
            FocusTabStrip();
        }
    });
    connect(txbStartNumber, &QLineEdit::returnPressed, this, [this] { FocusTabStrip(); });

    // Check boxes of the Data to List and Data to Table tabs, and the table's
    // lists.
    for (QCheckBox* box : {chkAddHTMLWrapper2, chkCenterList, chkAddHTMLWrapper3, chkCenterText3, chkCenterTable3})
        connect(box, &QCheckBox::clicked, this, [this] { ResetResult(-1); });
    for (QComboBox* list : {cboSeparatorChar, cboPaddingSpaces})
        connect(list, &QComboBox::activated, this, [this] { ResetResult(-1); });
}

void MainWindow::read_list_items_chosen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSpecifyInputFile[2], txbInputFile[2], lblItemSeparator,
                                                     cboItemSeparator})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumberOfItems, txbNumberOfItems, lblStartNumber,
                                                     txbStartNumber})
        w->setEnabled(false);
    ResetResult(2);
    RefreshCommandStates();
}

void MainWindow::blank_list_chosen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSpecifyInputFile[2], txbInputFile[2], lblItemSeparator,
                                                     cboItemSeparator})
        w->setEnabled(false);
    lblNumberOfItems->setEnabled(true);
    txbNumberOfItems->setEnabled(true);
    lblStartNumber->setEnabled(optOrderedList->isChecked());
    txbStartNumber->setEnabled(optOrderedList->isChecked());
    ResetResult(2);
    RefreshCommandStates();
    txbNumberOfItems->setFocus();
}

void MainWindow::UpdateListControls()
{
    const bool ordered = optOrderedList->isChecked();
    cboOrderedList->setEnabled(ordered);
    cboUnorderedList->setEnabled(!ordered);
    if (optBlankList->isChecked() || optBlankListWithItemNumbers->isChecked()) {
        lblStartNumber->setEnabled(ordered);
        txbStartNumber->setEnabled(ordered);
    }
}

} // namespace velmora
