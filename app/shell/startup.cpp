// Start-up, the window title, the remembered file names and shutdown.
#include "shell/main_window.h"

#include "common/file_names.h"
#include "platform/platform.h"
#include "shell/documentation_links.h"
#include "shell/remembered_file_names.h"
#include "shell/settings_file.h"
#include "tablecreator/table_creator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

namespace velmora {

namespace {

// The version text: major and minor version numbers and the digit 7.
QString version_text() { return QString("%1.%2").arg(VELMORA_VERSION_MAJOR).arg(VELMORA_VERSION_MINOR) + "7"; }

// Places the window near the top of the screen, centred across it.
void place_window(QWidget& window)
{
    window.adjustSize();
    const QRect screen = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->availableGeometry()
                                                                  : QRect(0, 0, 1024, 768);
    // 450 twips below the top of the screen, centred across it.
    window.move(screen.left() + (screen.width() - window.frameGeometry().width()) / 2, screen.top() + 30);
}

} // namespace

bool MainWindow::start()
{
    blnStartupCompleted = false;
    const int loaded = program_texts.load(platform().program_folder());
    if (loaded < 1) {
        platform().message(nullptr, program_texts.failure_message(loaded), QString(), MessageIcon::stop,
                           MessageButtons::ok);
        return false;
    }
    setWindowTitle(GetProgramText(11) + " " + version_text());
    conversion_library_.set_folder(platform().program_folder());
    show_documentation_links(pages_);
    // Names without a folder are taken from the root folder.
    QDir::setCurrent(QDir::rootPath());

    for (const auto& page : pages_) {
        const ToolControls& t = page->controls();
        if (t.txbInputFile != nullptr) t.txbInputFile->clear();
        t.txbOutputFile->clear();
        t.Label2->clear();
    }
    colour_sets_.reset();
    settings_path = settings_file_path(platform().application_data_folder(), "Orvane", "velm.usr");
    table_layouts_.reset();
    for (const auto& page : pages_) page->fill_start_values();

    // The options, colours, header, footer and title fields, choosers and
    // view answer as they were left; the window's place and tab too.
    const WindowSettings remembered = read_window_settings(window_settings_file());
    restore_state(remembered);
    if (!restoreGeometry(remembered.geometry)) place_window(*this);
    SSTab1->setCurrentIndex(tab_of(remembered.tab.value_or(Tool::text_to_html)));
    SSTab1->setEnabled(true);
    show();
    restore_file_names(pages_, settings_path);
    refresh_command_states();
    blnStartupCompleted = true;
    watch_for_changes();
    return true;
}

void MainWindow::open_table_file(const QString& path)
{
    SSTab1->setCurrentIndex(tab_of(Tool::table_creator));
    table_creator().load_file(path);
}

bool MainWindow::may_quit()
{
    // A changed table design is offered for saving, whichever tab is shown;
    // that question stands for the plain one.
    if (table_creator().design_changed()) return table_creator().may_discard_design();
    if (current_page().tool() != Tool::table_creator || !ask_before_quit_) return true;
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
