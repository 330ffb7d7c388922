/*
 * Offers a tab that turns a source file into an HTML page, with the left margin and the width of
 * tabs taken from two lists. build_options() makes the lists, fill_start_values() gives them their
 * entries, and run() reads them with the file fields and hands everything to the conversion
 * library. The word after each list follows its number through show_space_units().
 */
#include "frontends/code_to_html_page.h"

#include "common/control_names.h"
#include "frontends/conversion_library.h"
#include "frontends/file_problems.h"
#include "frontends/option_lists.h"
#include "frontends/page_host.h"
#include "outcomes/result_captions.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace velmora {

CodeToHtmlPage::CodeToHtmlPage(PageHost& host)
    : ToolPage({.tool = Tool::code_to_html,
                .tab_name = "&Code to HTML",
                .action_caption = "Co&nvert code file to HTML file",
                .input_filter = "Source files (*.c *.h *.cc *.cpp *.cxx *.hh *.hpp *.cs *.java *.js *.ts *.py *.rb "
                                "*.pl *.php *.sh *.go *.rs *.sql *.bas *.pas *.css)"},
               host)
{
}

std::vector<QWidget*> CodeToHtmlPage::build_options()
{
    auto* options = new QGroupBox("Layout");
    auto* grid = new QGridLayout(options);
    // The lists are made empty here. The other methods use these pointers without a test, so
    // build_options() has to run before them.
    cboMarginSpaces = named(new QComboBox, "cboMarginSpaces");
    cboTabSpaces = named(new QComboBox, "cboTabSpaces");
    lblMarginSpaces2 = named(new QLabel("spaces"), "lblMarginSpaces2");
    lblTabSpaces2 = named(new QLabel("spaces"), "lblTabSpaces2");
    auto* margin = named(new QLabel("Add left &margin of"), "lblMarginSpaces1");
    auto* tabs = named(new QLabel("Conv&ert tab characters to"), "lblTabSpaces1");
    margin->setBuddy(cboMarginSpaces);
    tabs->setBuddy(cboTabSpaces);
    grid->addWidget(margin, 0, 0);
    grid->addWidget(cboMarginSpaces, 0, 1);
    grid->addWidget(lblMarginSpaces2, 0, 2);
    grid->addWidget(tabs, 1, 0);
    grid->addWidget(cboTabSpaces, 1, 1);
    grid->addWidget(lblTabSpaces2, 1, 2);
    grid->setColumnStretch(3, 1);
    // "1 space", "2 spaces".
    for (QComboBox* list : {cboMarginSpaces, cboTabSpaces}) {
        // activated is sent when the user picks an entry, not when code sets the list, so
        // restored() has to refresh the words itself.
        connect(list, &QComboBox::activated, this, [this] {
            show_space_units();
            host_.reset_current_result();
        });
    }
    return {options};
}

void CodeToHtmlPage::fill_start_values()
{
    fill(cboMarginSpaces, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 4);
    // Unlike the margin, the tab width has no 0: a tab becomes at least one space.
    fill(cboTabSpaces, {"1", "2", "3", "4", "5", "6", "7", "8"}, 3);
}

std::vector<RememberedControl> CodeToHtmlPage::remembered_controls() const
{
    return {{"margin_spaces", cboMarginSpaces}, {"tab_spaces", cboTabSpaces}};
}

void CodeToHtmlPage::show_space_units()
{
    // Only "1" takes the singular; "0" reads "0 spaces".
    for (const auto& [list, after] : {std::pair{cboMarginSpaces, lblMarginSpaces2}, {cboTabSpaces, lblTabSpaces2}})
        after->setText(list->currentText() == "1" ? "space" : "spaces");
}

void CodeToHtmlPage::run()
{
    const ConversionLibrary::C2h c2h = host_.conversion_library().c2h();
    // An empty function means that neither form of the export was found, so nothing is converted.
    if (c2h == nullptr) {
        show_outcome(library_missing_caption(), false);
        return;
    }
    const ToolControls& t = controls_;
    const RunFiles files{.input = path_in(t.txbInputFile), .output = path_in(t.txbOutputFile)};
    // The page's title names both files.
    const int code = c2h(QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                         shown_number(cboMarginSpaces), shown_number(cboTabSpaces));
    // The one code gives both the caption and, through made_page(), whether the run counts as a
    // success.
    show_outcome(explained_caption(code_to_html_result_caption(code), code, files),
                 made_page(Converter::code_to_html, code));
    host_.focus_tab_strip();
}

} // namespace velmora
