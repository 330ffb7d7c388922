// The Data to List page: an ordered or unordered list, of the items of a
// file or blank.
#pragma once

#include "frontends/tool_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velmora {

class DataToListPage : public ToolPage {
public:
    explicit DataToListPage(PageHost& host);

    // A blank list reads no input file.
    bool reads_input() const override;
    QString missing_for_run() const override;
    void run() override;
    void shown() override;
    void fill_start_values() override;
    std::vector<RememberedControl> remembered_controls() const override;
    void restored() override;

protected:
    std::vector<QWidget*> build_options() override;

private:
    void connect_options();
    // Enables the controls of the item source chosen.
    void apply_item_source();
    void item_source_chosen();
    void update_list_controls();
    // The numbers of a blank list, checked: false (with a message) when
    // they cannot be used.
    bool blank_list_numbers(int& items, int& start);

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

} // namespace velmora
