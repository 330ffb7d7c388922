// The Text to HTML page: a text file as a web page, between a custom header
// and footer, in the colours chosen.
#pragma once

#include "frontends/header_footer_page.h"

namespace velmora {

class TextToHtmlPage : public HeaderFooterPage {
public:
    explicit TextToHtmlPage(PageHost& host);

    void run() override;

protected:
    QLineEdit* first_field() const override { return controls_.txbInputFile; }
};

} // namespace velmora
