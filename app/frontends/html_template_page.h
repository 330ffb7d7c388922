// The HTML Template page: a page of a title, or of a custom header and
// footer, in the colours chosen.
#pragma once

#include "frontends/header_footer_page.h"

class QLabel;

namespace velmora {

class HtmlTemplatePage : public HeaderFooterPage {
public:
    explicit HtmlTemplatePage(PageHost& host);

    void run() override;
    void refresh_states() override;
    std::vector<RememberedControl> remembered_controls() const override;

protected:
    QWidget* build_heading() override;
    QLineEdit* first_field() const override { return txbTitle; }

private:
    QLabel* lblTitle = nullptr;
    QLineEdit* txbTitle = nullptr;
};

} // namespace velmora
