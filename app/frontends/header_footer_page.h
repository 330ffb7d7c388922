// The base of the two pages that write a web page from a header, a footer
// and colours (HTML Template, Text to HTML): their header and footer fields,
// their colour set and "Clear all text boxes", which Ctrl+Z undoes.
#pragma once

#include "frontends/tool_page.h"

class QPushButton;

namespace velmora {

class ClearedBoxes;

class HeaderFooterPage : public ToolPage {
public:
    HeaderFooterPage(const ToolFacts& facts, PageHost& host);

    const HeaderFooterControls* header_footer() const override { return &headers_; }
    HeaderSet header_set() const { return header_set_of(tool()); }
    ColourSet colour_set() const { return colour_set_of(header_set()); }

    void refresh_states() override;
    void fill_start_values() override;
    std::vector<RememberedControl> remembered_controls() const override;
    void restored() override;

protected:
    // The field the Clear button fills first when Ctrl+Z brings them back.
    virtual QLineEdit* first_field() const = 0;
    QWidget* build() override;
    std::vector<QWidget*> build_options() override;
    QWidget* extra_action_button() override;

    HeaderFooterControls headers_;

private:
    QWidget* build_header_footer_fields();
    void connect_header_footer_fields();
    void choose_header_file();
    void choose_footer_file();
    void header_changed();
    void clear_fields();

    QPushButton* Clear = nullptr;     // "Clear all text boxes"
    ClearedBoxes* cleared_ = nullptr; // what Clear took, for Ctrl+Z
};

} // namespace velmora
