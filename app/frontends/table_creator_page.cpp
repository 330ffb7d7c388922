/*
 * Connects the table editor, TableCreator, with the window around it. The page lays out the tab
 * around the editor's controls and hands itself to the editor as its TableCreatorWindow. Control
 * runs both ways: the tab's run, shown and start-value calls go to the editor, and the requests of
 * that interface come back here, to be answered from the page's own fields or passed to the host.
 * Colours and layout are kept in the host's shared sets, with no copy here.
 */
#include "frontends/table_creator_page.h"

#include "colours/colour_sets.h"
#include "frontends/page_host.h"
#include "tablecreator/table_creator.h"
#include "tablecreator/table_layout_sets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velmora {

// The cast is made here because TableCreatorWindow is a private base: make_unique could not
// convert the page itself. The editor receives the page while it is still being constructed.
TableCreatorPage::TableCreatorPage(PageHost& host)
    : ToolPage({.tool = Tool::table_creator,
                .tab_name = "Table C&reator",
                .action_caption = "Cr&eate table",
                .action_tip = "Create the HTML code for this table."},
               host),
      creator_(std::make_unique<TableCreator>(static_cast<TableCreatorWindow&>(*this)))
{
}

// Defined where TableCreator is a complete type, which the unique_ptr needs to delete it; the
// header only declares the class.
TableCreatorPage::~TableCreatorPage() = default;

QWidget* TableCreatorPage::build()
{
    // The grid takes the room the window gives the tab.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(build_file_fields());
    layout->addWidget(creator_->controls(), 1);
    auto* table = new QHBoxLayout;
    // The stretch gives the spare width to the colour controls, and the layout button keeps its
    // own.
    table->addWidget(host_.colour_sets().make_controls(ColourSet::table_creator), 1);
    table->addWidget(host_.table_layouts().make_button(LayoutSet::table_creator));
    layout->addLayout(table);
    layout->addWidget(build_action_row());
    return page;
}

void TableCreatorPage::run()
{
    creator_->WriteTableHtml();
    // Asked after the write, so that it reflects this run. The button is only ever enabled here,
    // not disabled.
    if (output_created()) controls_.cmdViewOutputFile->setEnabled(true);
}

void TableCreatorPage::shown() { creator_->DrawTable(); }

void TableCreatorPage::fill_start_values()
{
    creator_->apply(TableOptions{});
    creator_->InitTableCreator();
}

ColourChoice TableCreatorPage::table_colours() const { return host_.colour_sets().choice(ColourSet::table_creator); }

void TableCreatorPage::set_table_colours(const ColourChoice& colours)
{
    host_.colour_sets().set_choice(ColourSet::table_creator, colours);
}

TableLayout TableCreatorPage::table_layout() const { return host_.table_layouts().layout(LayoutSet::table_creator); }

void TableCreatorPage::set_table_layout(const TableLayout& layout)
{
    host_.table_layouts().set_layout(LayoutSet::table_creator, layout);
}

QString TableCreatorPage::output_file() const { return controls_.txbOutputFile->text(); }

void TableCreatorPage::set_output_file(const QString& path) { controls_.txbOutputFile->setText(path); }

void TableCreatorPage::show_result(const std::string& caption, bool created)
{
    show_outcome(QString::fromStdString(caption), created);
}

// Changes the label alone; unlike show_result, it does not report whether an output file was
// created.
void TableCreatorPage::show_note(const QString& text) { controls_.Label2->setText(text); }

// The host clears the tool whose tab is shown, so this relies on the Table Creator's tab being the
// current one.
void TableCreatorPage::clear_result() { host_.reset_current_result(); }

void TableCreatorPage::show_design_name(const QString& file_name, bool changed)
{
    // Starts from the plain tab name each time, so suffixes do not pile up. A changed design in
    // "R&D.tbl" gives "Table C&reator - R&&D.tbl *", where the doubled sign shows as one.
    QString name = tab_name();
    // "&" in a file name is no mnemonic.
    if (!file_name.isEmpty()) name += " - " + QFileInfo(file_name).fileName().replace(u'&', "&&");
    if (changed) name += " *";
    host_.set_tab_text(page(), name);
}

bool TableCreatorPage::startup_completed() const { return host_.startup_completed(); }

QWidget* TableCreatorPage::window_widget() { return host_.window_widget(); }

bool TableCreatorPage::window_visible() const { return host_.window_visible(); }

void TableCreatorPage::focus_tab_strip() { host_.focus_tab_strip(); }

QString TableCreatorPage::choose_file(FileDialogRequest request, const QString& path_in_field)
{
    // Table files are documents: the first chooser opens in their folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // "table" is the name under which the host remembers this chooser's folder. Without a
    // documents folder the empty text leaves the choice to the host's own fallbacks.
    return host_.choose_file(std::move(request), path_in_field, "table",
                             QFileInfo(documents).isDir() ? documents : QString());
}

SpecifyColorsDialog& TableCreatorPage::colour_chooser() { return host_.colour_sets().chooser(); }

} // namespace velmora
