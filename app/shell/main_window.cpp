/*
 * Builds the tool pages, puts them into tabs and ties the shared services to them through
 * callbacks. A change of colours or table layout clears the current result and schedules a save,
 * which the timer carries out later. The view functions read the file names from a page's fields
 * at the moment of the call and hand them to the view commands.
 */
#include "shell/main_window.h"

#include "common/control_names.h"
#include "frontends/code_to_html_page.h"
#include "frontends/data_to_list_page.h"
#include "frontends/data_to_table_page.h"
#include "frontends/html_template_page.h"
#include "frontends/table_creator_page.h"
#include "frontends/text_to_html_page.h"
#include "tablecreator/table_creator.h"
#include "viewing/view_commands.h"

#include <QTabWidget>

namespace velmora {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), colour_sets_(this), table_layouts_(this)
{
    setObjectName("frmMain");
    PageHost& host = *this;
    pages_[Tool::text_to_html] = std::make_unique<TextToHtmlPage>(host);
    pages_[Tool::code_to_html] = std::make_unique<CodeToHtmlPage>(host);
    pages_[Tool::data_to_list] = std::make_unique<DataToListPage>(host);
    pages_[Tool::data_to_table] = std::make_unique<DataToTablePage>(host);
    auto table_page = std::make_unique<TableCreatorPage>(host);
    // The plain pointer is taken before the move below empties table_page; pages_ owns the page
    // from then on.
    table_page_ = table_page.get();
    pages_[Tool::table_creator] = std::move(table_page);
    pages_[Tool::html_template] = std::make_unique<HtmlTemplatePage>(host);

    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->setDocumentMode(true);
    for (int tab = 0; tab < static_cast<int>(all_tools.size()); ++tab) {
        ToolPage& page = *pages_[tool_at_tab(tab)];
        SSTab1->addTab(page.page(), page.tab_name());
    }
    setCentralWidget(SSTab1);

    view_commands_ = std::make_unique<ViewCommands>(this, program_texts);
    view_commands_->answer_changed = [this] { schedule_save(); };
    view_commands_->focus_tab_strip = [this] { focus_tab_strip(); };

    // A change of the Table Creator's colours or layout is a step of its
    // history.
    colour_sets_.changed = [this] {
        reset_current_result();
        table_creator().table_colours_changed();
        schedule_save();
    };
    colour_sets_.colours_chosen = [this](ColourSet set) {
        if (set == ColourSet::table_creator) table_creator().DrawTable();
    };
    table_layouts_.changed = [this](LayoutSet set, const TableLayout& before) {
        reset_current_result();
        // Only the Table Creator's own set touches its design; a change of the other set still
        // resets the result and is saved.
        if (set == LayoutSet::table_creator) table_creator().table_layout_changed(before);
        schedule_save();
    };
    table_layouts_.cancelled = [this] { focus_tab_strip(); };
    connect_tool_tabs();
    enter_presses_buttons_.watch(SSTab1);
    keyboard_return_.watch();
    save_timer_.setSingleShot(true);
    // Starting a running timer begins the 300 ms again, so changes at 0, 100 and 200 ms give one
    // save at about 500 ms.
    save_timer_.setInterval(300);
    connect(&save_timer_, &QTimer::timeout, this, [this] { save_settings(); });
}

// Defined here because unique_ptr needs the full ViewCommands type to delete it, and the header
// only declares that class.
MainWindow::~MainWindow() = default;

TableCreator& MainWindow::table_creator() { return table_page_->creator(); }

void MainWindow::view_input_file(Tool tool)
{
    const ToolPage& page = *pages_[tool];
    view_commands_->view_input_file(page.controls().txbInputFile->text(), page.refuses_page_input(),
                                    page.reads_input());
}

void MainWindow::view_output_file(Tool tool, bool after_run)
{
    view_commands_->view_output_file(pages_[tool]->controls().txbOutputFile->text(), after_run);
}

void MainWindow::view_header_or_footer_file(HeaderSet set, bool header)
{
    // header_footer() can be null, so set must map to a page that has header and footer fields.
    const HeaderFooterControls& h = *pages_[page_tool_of(set)]->header_footer();
    view_commands_->view_header_or_footer_file((header ? h.txbCustomHeaderFile : h.txbCustomFooterFile)->text(),
                                               header);
}

} // namespace velmora
