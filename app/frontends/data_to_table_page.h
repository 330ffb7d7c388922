// The Data to Table page: a file of separated values, or a CSV file, as a
// table in the colours and layout chosen.
#pragma once

#include "frontends/tool_page.h"

class QCheckBox;
class QComboBox;

namespace velmora {

class DataToTablePage : public ToolPage {
public:
    explicit DataToTablePage(PageHost& host);

    void run() override;
    void fill_start_values() override;
    std::vector<RememberedControl> remembered_controls() const override;

protected:
    std::vector<QWidget*> build_options() override;

private:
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
