// The option controls of the Code to HTML, Data to List and Data to Table
// tabs.
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velmora {

struct CodeOptionControls {
    QComboBox* cboMarginSpaces = nullptr;
    QComboBox* cboTabSpaces = nullptr;
    // "space" or "spaces" after each list.
    QLabel* lblMarginSpaces2 = nullptr;
    QLabel* lblTabSpaces2 = nullptr;
};

struct ListOptionControls {
    QRadioButton* optOrderedList = nullptr;
    QRadioButton* optUnorderedList = nullptr;
    QComboBox* cboOrderedList = nullptr;
    QComboBox* cboUnorderedList = nullptr;
    QRadioButton* optReadListData = nullptr;
    QRadioButton* optBlankListWithItemNumbers = nullptr;
    QRadioButton* optBlankList = nullptr;
    QLabel* lblItemSeparator = nullptr;
    QComboBox* cboItemSeparator = nullptr;
    QLabel* lblNumberOfItems = nullptr;
    QLineEdit* txbNumberOfItems = nullptr;
    QLabel* lblStartNumber = nullptr;
    QLineEdit* txbStartNumber = nullptr;
    QCheckBox* chkAddHTMLWrapper2 = nullptr;
    QCheckBox* chkCenterList = nullptr;
};

struct TableOptionControls {
    QComboBox* cboSeparatorChar = nullptr;
    QComboBox* cboPaddingSpaces = nullptr;
    QCheckBox* chkAddHTMLWrapper3 = nullptr;
    QCheckBox* chkCenterText3 = nullptr;
    QCheckBox* chkCenterTable3 = nullptr;
    // Reading the file as CSV, and its first record as the header row.
    QCheckBox* chkCsv = nullptr;
    QCheckBox* chkFirstRowHeader = nullptr;
};

} // namespace velmora
