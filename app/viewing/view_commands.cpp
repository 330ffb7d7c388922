// The View buttons of every tab: the checks, the 40 KB limit for showing a
// file as text, the fallback to the desktop's program, and the viewer.
#include "shell/main_window.h"

#include "platform/platform.h"
#include "platform/text_trim.h"
#include "viewing/view_prompt.h"
#include "viewing/viewer_window.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace velmora {

namespace {

// The result of a size check: the file fits, is too large, or cannot be
// measured (already reported).
enum SizeCheck { cannot_measure = -1, too_large = 0, fits = 1 };

} // namespace

int MainWindow::check_file_size(const QLineEdit* field, qint64& size)
{
    QFile file(trim_spaces(field->text()));
    if (!file.open(QIODevice::ReadOnly) || !QFileInfo(file).isFile()) {
        // The file and the platform's own description of why it cannot be
        // measured.
        const QString why = file.errorString().isEmpty() ? QString("Not a file") : file.errorString();
        platform().message(this, "Cannot open " + file.fileName() + ".\r\n" + why, "Error",
                           MessageIcon::exclamation, MessageButtons::ok);
        return cannot_measure;
    }
    size = file.size();
    return size <= view_size_limit * 1024 ? fits : too_large;
}

int MainWindow::CheckInputFileSize(Tool tool) { return check_file_size(tools_[tool].txbInputFile, lngInputFileSize); }

int MainWindow::CheckOutputFileSize(Tool tool)
{
    return check_file_size(tools_[tool].txbOutputFile, lngOutputFileSize);
}

bool MainWindow::OpenWithShell(const QString& path, bool report)
{
    if (platform().open_with_desktop(path)) return true;
    if (report)
        platform().message(this, "Error opening file " + path + ".\r\nPerhaps the file extension is incorrect.", "Error",
                           MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

void MainWindow::show_in_viewer(const QString& name, const QString& missing_message, const QString& caption)
{
    if (!QFileInfo::exists(name)) {
        platform().message(this, missing_message, "Error", MessageIcon::exclamation, MessageButtons::ok);
        FocusTabStrip();
        return;
    }
    FocusTabStrip();
    if (frmView == nullptr) frmView = new ViewerWindow(program_texts, this);
    frmView->strFilename = name;
    frmView->setWindowTitle(caption + name);
    frmView->show();
    frmView->raise();
    frmView->activateWindow();
}

void MainWindow::view_input_file(Tool tool)
{
    // Program code may have any extension.
    if (tool != Tool::code_to_html && !CheckFileExtension("Input", tool, "txt", "")) return;
    const QString name = trim_spaces(tools_[tool].txbInputFile->text());
    if (tool != Tool::data_to_list || list_options_.optReadListData->isChecked()) {
        const int size_check = CheckInputFileSize(tool);
        if (size_check == cannot_measure) return;
        if (size_check == too_large) {
            if (OpenWithShell(name, false)) return;
            platform().message(this,
                               "The size of " + name + " is " + QString::number(lngInputFileSize / 1024) +
                                   " KB.\r\nThis file is too large to display here.\r\nPlease use a program such as "
                                   "WordPad to view this file.",
                               "File too large", MessageIcon::exclamation, MessageButtons::ok);
            return;
        }
    }
    show_in_viewer(tools_[tool].txbInputFile->text(), "Cannot display input file!", "Viewing input file ");
}

void MainWindow::view_output_file(Tool tool)
{
    if (!CheckFileExtension("Output", tool, "htm", "html")) return;
    if (frmHowToView == nullptr) frmHowToView = new ViewPrompt(program_texts, this);
    frmHowToView->exec();
    if (!frmHowToView->blnAccept) return;
    const QString name = trim_spaces(tools_[tool].txbOutputFile->text());
    if (frmHowToView->blnInBrowser) {
        OpenWithShell(name, true);
        return;
    }
    const int size_check = CheckOutputFileSize(tool);
    if (size_check == cannot_measure) return;
    if (size_check == too_large) {
        platform().message(this,
                           GetProgramText(1) + " " + name + " is " + QString::number(lngOutputFileSize / 1024) +
                               " KB.\r\n" + GetProgramText(8) + "\r\n" + GetProgramText(9) + " " + GetProgramText(10),
                           GetProgramText(6), MessageIcon::exclamation, MessageButtons::ok);
        return;
    }
    show_in_viewer(tools_[tool].txbOutputFile->text(), "Cannot display output file!", "Viewing output file ");
}

void MainWindow::view_header_or_footer_file(HeaderSet set, bool header)
{
    const QLineEdit* field = header ? headers_[set].txbCustomHeaderFile : headers_[set].txbCustomFooterFile;
    // Header and footer files are shown under the input file's caption.
    show_in_viewer(trim_spaces(field->text()), header ? "Cannot display header file!" : "Cannot display footer file!",
                   "Viewing input file ");
}

} // namespace velmora
