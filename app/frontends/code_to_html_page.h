// The Code to HTML page: program code as a web page, with a left margin and
// tabs turned into spaces.
#pragma once

#include "frontends/tool_page.h"

class QComboBox;
class QLabel;

namespace velmora {

class CodeToHtmlPage : public ToolPage {
public:
    explicit CodeToHtmlPage(PageHost& host);

    // Program code may be HTML: its page shows the code.
    bool refuses_page_input() const override { return false; }
    void run() override;
    void fill_start_values() override;
    std::vector<RememberedControl> remembered_controls() const override;
    void restored() override { show_space_units(); }

protected:
    std::vector<QWidget*> build_options() override;

private:
    // "space" or "spaces" after the two lists.
    void show_space_units();

    QComboBox* cboMarginSpaces = nullptr;
    QComboBox* cboTabSpaces = nullptr;
    QLabel* lblMarginSpaces2 = nullptr;
    QLabel* lblTabSpaces2 = nullptr;
};

} // namespace velmora
