// Start-up, the window title, the remembered file names and shutdown.
#include "shell/main_window.h"

#include "platform/platform.h"
#include "shell/file_field.h"
#include "shell/file_names.h"
#include "tablecreator/table_creator.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

namespace velmora {

namespace {

// The version text: major and minor version numbers and the digit 7.
QString version_text() { return QString("%1.%2").arg(VELMORA_VERSION_MAJOR).arg(VELMORA_VERSION_MINOR) + "7"; }

void fill(QComboBox* list, const QStringList& items, int selected)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

} // namespace

// The remembered names and the fields they belong to, in the file's order:
// the input and output of each tool that converts a file, then the other
// tools' outputs.
std::array<QLineEdit*, 10> MainWindow::remembered_fields() const
{
    std::array<QLineEdit*, 10> fields{};
    std::size_t k = 0;
    for (const Tool tool : all_tools) {
        if (reads_input_file(tool)) fields[k++] = tools_[tool].txbInputFile;
        fields[k++] = tools_[tool].txbOutputFile;
    }
    return fields;
}

bool MainWindow::start()
{
    blnStartupCompleted = false;
    const int loaded = program_texts.load(platform().program_folder());
    if (loaded < 1) {
        platform().message(nullptr, program_texts.failure_message(loaded), QString(),
                           MessageIcon::stop, MessageButtons::ok);
        return false;
    }
    setWindowTitle(GetProgramText(11) + " " + version_text());
    conversion_library.set_folder(platform().program_folder());
    show_documentation_links();
    // Names without a folder are taken from the root folder.
    QDir::setCurrent(QDir::rootPath());

    for (const ToolControls& t : tools_) {
        if (t.txbInputFile != nullptr) t.txbInputFile->clear();
        t.txbOutputFile->clear();
        t.Label2->clear();
    }
    colour_sets_.reset();
    view_size_limit = 40;
    settings_path = settings_file_path(platform().application_data_folder(), "Orvane", "velm.usr");
    for (const HeaderFooterControls& h : headers_) {
        h.txbCustomHeaderFile->clear();
        h.txbCustomFooterFile->clear();
    }
    fill_start_values();
    filler_text = QString::fromUtf8("\xC3\xB1" "a").repeated(8 * 64);

    // The options, colours, header, footer and title fields, choosers and
    // view answer as they were left; the window's place and tab too.
    const WindowSettings remembered = read_window_settings(window_settings_file());
    restore_state(remembered);
    if (!restoreGeometry(remembered.geometry)) place_window();
    SSTab1->setCurrentIndex(remembered.tab >= 0 ? remembered.tab : tab_of(Tool::text_to_html));
    SSTab1->setEnabled(true);
    show();
    RestoreFileNames();
    RefreshCommandStates();
    blnStartupCompleted = true;
    watch_for_changes();
    return true;
}

void MainWindow::open_table_file(const QString& path)
{
    SSTab1->setCurrentIndex(tab_of(Tool::table_creator));
    table_creator_->load_file(path);
}

void MainWindow::fill_start_values()
{
    fill(code_options_.cboMarginSpaces, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 4);
    fill(code_options_.cboTabSpaces, {"1", "2", "3", "4", "5", "6", "7", "8"}, 3);

    const ListOptionControls& list = list_options_;
    list.optUnorderedList->setChecked(true);
    fill(list.cboOrderedList, {"unspecified", "1,2,3", "i,ii,iii", "I, II, III", "a,b,c", "A,B,C"}, 1);
    fill(list.cboUnorderedList, {"unspecified", "disc", "circle", "square"}, 1);
    list.optReadListData->setChecked(true);
    read_list_items_chosen();
    UpdateListControls();
    list.txbNumberOfItems->clear();
    list.txbStartNumber->setText("1");
    fill(list.cboItemSeparator,
         {"End-of-line (CR/LF)", "Blank line", "Initial numeral (e.g. 12.)", "Initial asterisk (*)"}, 0);

    const TableOptionControls& table = table_options_;
    table.cboSeparatorChar->clear();
    for (const auto& [text, code] : {std::pair{"comma (44)", 44}, {"semicolon (59)", 59}, {"space (32)", 32},
                                     {"tab (9)", 9}})
        table.cboSeparatorChar->addItem(text, code);
    table.cboSeparatorChar->setCurrentIndex(0);
    QStringList paddings;
    for (int n = 0; n <= 12; ++n) paddings << QString::number(n);
    fill(table.cboPaddingSpaces, paddings, 2);
    for (QCheckBox* box : {list.chkAddHTMLWrapper2, list.chkCenterList, table.chkAddHTMLWrapper3, table.chkCenterText3,
                           table.chkCenterTable3, table.chkCsv, table.chkFirstRowHeader})
        box->setChecked(false);
    table.chkFirstRowHeader->setEnabled(false);
    table_layouts_.reset();
    table_creator_->apply(TableOptions{});
    table_creator_->InitTableCreator();
}

void MainWindow::place_window()
{
    adjustSize();
    const QRect screen = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->availableGeometry()
                                                                   : QRect(0, 0, 1024, 768);
    // 450 twips below the top of the screen, centred across it.
    move(screen.left() + (screen.width() - frameGeometry().width()) / 2, screen.top() + 30);
}

void MainWindow::RestoreFileNames()
{
    const std::array<QLineEdit*, 10> fields = remembered_fields();
    for (QLineEdit* field : fields) field->clear();
    const RememberedFileNames names = read_file_names(settings_path);
    for (std::size_t k = 0; k < fields.size(); ++k) fields[k]->setText(names[k]);
    // An output that has its input's name went on following it.
    for (ToolControls& t : tools_)
        if (t.txbInputFile != nullptr)
            t.output_follows_input = t.txbOutputFile->text().isEmpty() ||
                                     follows_input_name(t.txbInputFile->text(), t.txbOutputFile->text());
    RefreshCommandStates();
}

void MainWindow::SaveFileNames()
{
    const std::array<QLineEdit*, 10> fields = remembered_fields();
    RememberedFileNames names;
    for (std::size_t k = 0; k < fields.size(); ++k) names[k] = fields[k]->text();
    write_file_names(settings_path, names);
}

bool MainWindow::may_quit()
{
    // A changed table design is offered for saving, whichever tab is shown;
    // that question stands for the plain one.
    if (table_creator_->design_changed()) return table_creator_->may_discard_design();
    if (GetIndex() != Tool::table_creator || !ask_before_quit_) return true;
    bool dont_ask_again = false;
    if (platform().ask_with_check_box(this, "Really quit?", "Quit", "&Don't ask again", dont_ask_again) !=
        MessageAnswer::yes)
        return false;
    if (dont_ask_again) ask_before_quit_ = false;
    return true;
}

void MainWindow::Quit()
{
    if (!may_quit()) return;
    save_settings();
    quitting_ = true;
    close();
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!quitting_ && blnStartupCompleted) {
        if (!may_quit()) {
            event->ignore();
            return;
        }
        save_settings();
        quitting_ = true;
        QApplication::quit();
    }
    event->accept();
}

} // namespace velmora
