// The tool tabs: which page a tab is, what its buttons run, the results and
// the buttons' states of the tab shown, and the file choosers' folders.
#include "shell/main_window.h"

#include "common/file_names.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace velmora {

// The tab's position is turned into a tool first, since pages_ is indexed by tool and not by tab
// position.
ToolPage& MainWindow::current_page() const { return *pages_[tool_at_tab(SSTab1->currentIndex())]; }

void MainWindow::reset_current_result()
{
    // While start() is still clearing and filling the fields, calls made here do nothing; they
    // count once it has set blnStartupCompleted.
    if (blnStartupCompleted) current_page().reset_result();
}

void MainWindow::focus_tab_strip()
{
    if (SSTab1->isEnabled()) SSTab1->tabBar()->setFocus();
}

void MainWindow::refresh_command_states() { current_page().refresh_states(); }

void MainWindow::set_tab_text(const QWidget* page, const QString& text)
{
    // For a widget that is no tab, indexOf gives -1 and setTabText changes nothing.
    SSTab1->setTabText(SSTab1->indexOf(page), text);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange comes on losing activation as well as on gaining it; isActiveWindow lets
    // only the gain refresh the buttons.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && blnStartupCompleted) refresh_command_states();
}

void MainWindow::connect_tool_tabs()
{
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { tab_changed(); });
    // The handlers capture the tool by value, because they run long after this loop variable is
    // gone.
    for (const Tool tool : all_tools) {
        const ToolControls& t = pages_[tool]->controls();
        connect(t.cmdPerformOperation, &QPushButton::clicked, this, [this, tool] { perform_operation(tool); });
        connect(t.cmdViewOutputFile, &QPushButton::clicked, this, [this, tool] { view_output_file(tool); });
        connect(t.cmdQuit, &QPushButton::clicked, this, [this] { Quit(); });
        if (t.cmdViewInputFile != nullptr)
            connect(t.cmdViewInputFile, &QPushButton::clicked, this, [this, tool] { view_input_file(tool); });
    }
    for (const HeaderSet set : all_header_sets) {
        // The pointer is used unchecked, so page_tool_of must name a page with header and footer
        // controls for each set.
        const HeaderFooterControls& h = *pages_[page_tool_of(set)]->header_footer();
        connect(h.cmdViewHeaderFile, &QPushButton::clicked, this,
                [this, set] { view_header_or_footer_file(set, true); });
        connect(h.cmdViewFooterFile, &QPushButton::clicked, this,
                [this, set] { view_header_or_footer_file(set, false); });
    }
}

void MainWindow::tab_changed()
{
    // start() selects the remembered tab before it enables the strip, and refreshes the buttons
    // itself afterwards.
    if (!SSTab1->isEnabled()) return;
    current_page().shown();
    refresh_command_states();
    schedule_save();
}

QString MainWindow::choose_file(FileDialogRequest request, const QString& path_in_field, const QString& chooser,
                                const QString& first_folder)
{
    const auto existing_folder = [](const QString& path) {
        const QString folder = folder_part(path);
        return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    };
    // The folder of the field's file, else the one this chooser was left
    // in, else the first folder or the one any chooser was left in last.
    for (const QString& path : {expanded_path(path_in_field), chooser_folders_.value(chooser)}) {
        // With an empty field and a chooser folder that has since been deleted, both rounds give
        // an empty text and the fallbacks below decide.
        request.folder = existing_folder(path);
        if (!request.folder.isEmpty()) break;
    }
    // Unlike the remembered folders, first_folder is taken without a test that it exists.
    if (request.folder.isEmpty()) request.folder = first_folder;
    if (request.folder.isEmpty()) request.folder = existing_folder(chooser_folders_.value("last"));
    if (request.folder.isEmpty()) request.folder = QDir::homePath();
    const QString path = platform().choose_file(this, request);
    // An empty path leaves the remembered folders as they were and schedules no save.
    if (!path.isEmpty()) {
        const QString folder = folder_part(path);
        chooser_folders_[chooser] = folder;
        chooser_folders_["last"] = folder;
        schedule_save();
    }
    return path;
}

} // namespace velmora
