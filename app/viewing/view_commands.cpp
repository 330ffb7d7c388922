// The View buttons of every tab: the checks, the 40 KB limit for showing a
// file as text, the fallback to the desktop's program, and the viewer.
#include "shell/main_window.h"

#include "frontends/file_problems.h"
#include "platform/platform.h"
#include "shell/file_names.h"
#include "viewing/view_prompt.h"
#include "viewing/viewer_window.h"

#include <QCheckBox>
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
    QFile file(expanded_path(field->text()));
    // Anything but a file is not opened: a FIFO would hold the window up for good.
    const bool special = is_special_file(file.fileName());
    if (special || !file.open(QIODevice::ReadOnly)) {
        // The file and the platform's own description of why it cannot be
        // measured.
        const QString why = special ? QString("Not a file") : file.errorString();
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

void MainWindow::show_in_viewer(const QString& name, const QString& kind, const QString& caption)
{
    if (!QFileInfo::exists(name)) {
        // The file and the system's reason, when a name was given.
        const QString text = name.isEmpty() ? "Cannot display " + kind + " file!"
                                            : "Cannot display " + kind + " file " + name + "!\r\n" + why_unreadable(name);
        platform().message(this, text, "Error", MessageIcon::exclamation, MessageButtons::ok);
        FocusTabStrip();
        return;
    }
    FocusTabStrip();
    if (frmView == nullptr) frmView = new ViewerWindow(program_texts, this);
    frmView->strFilename = name;
    frmView->setWindowTitle(caption + name);
    // Read now, whichever window has the focus: the viewer shows the file
    // its title names, or is not shown.
    if (!frmView->load_file()) return;
    frmView->show();
    frmView->raise();
    frmView->activateWindow();
}

void MainWindow::view_input_file(Tool tool)
{
    // Program code may be HTML.
    if (tool != Tool::code_to_html && !input_is_convertible(tool)) return;
    const QString name = expanded_path(tools_[tool].txbInputFile->text());
    if (tool != Tool::data_to_list || list_options_.optReadListData->isChecked()) {
        const int size_check = CheckInputFileSize(tool);
        if (size_check == cannot_measure) return;
        if (size_check == too_large) {
            if (OpenWithShell(name, false)) return;
            // The desktop's own text editor, when it names one.
            const QString editor = platform().text_editor_name();
            platform().message(this,
                               "The size of " + name + " is " + QString::number(lngInputFileSize / 1024) +
                                   " KB.\r\nThis file is too large to display here.\r\nPlease use " +
                                   (editor.isEmpty() ? QString("a text editor") : "a program such as " + editor) +
                                   " to view this file.",
                               "File too large", MessageIcon::exclamation, MessageButtons::ok);
            return;
        }
    }
    show_in_viewer(name, "input", "Viewing input file ");
}

std::optional<ViewAnswer> MainWindow::how_to_view(const QString& name, bool after_run)
{
    const QFileInfo file(name);
    // A file that cannot be measured is reported by the size check.
    const bool fits = !file.exists() || file.size() <= view_size_limit * 1024;
    if (after_run && kept_view_answer_ && (fits || *kept_view_answer_ != ViewAnswer::as_html_code))
        return kept_view_answer_;
    if (frmHowToView == nullptr) {
        frmHowToView = new ViewPrompt(program_texts, this);
        frmHowToView->forget_answer = [this] {
            kept_view_answer_.reset();
            schedule_save();
        };
    }
    frmHowToView->prepare(fits,
                          "The file is " + QString::number(file.size() / 1024) + " KB, more than the " +
                              QString::number(view_size_limit) + " KB shown here.",
                          kept_view_answer_.has_value());
    frmHowToView->exec();
    if (!frmHowToView->answered) return std::nullopt;
    const ViewAnswer answer = !frmHowToView->blnAccept      ? ViewAnswer::not_now
                              : frmHowToView->blnInBrowser ? ViewAnswer::in_browser
                                                           : ViewAnswer::as_html_code;
    if (frmHowToView->chkDontAskAgain->isChecked())
        kept_view_answer_ = answer;
    else
        kept_view_answer_.reset();
    schedule_save();
    return answer;
}

void MainWindow::view_output_file(Tool tool, bool after_run)
{
    if (!CheckFileExtension("Output", tool, "htm", "html")) return;
    const QString name = expanded_path(tools_[tool].txbOutputFile->text());
    const std::optional<ViewAnswer> answer = how_to_view(name, after_run);
    if (!answer || *answer == ViewAnswer::not_now) return;
    if (*answer == ViewAnswer::in_browser) {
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
    show_in_viewer(name, "output", "Viewing output file ");
}

void MainWindow::view_header_or_footer_file(HeaderSet set, bool header)
{
    const QLineEdit* field = header ? headers_[set].txbCustomHeaderFile : headers_[set].txbCustomFooterFile;
    const QString name = expanded_path(field->text());
    // Header and footer files are shown under the input file's caption.
    show_in_viewer(name, header ? "header" : "footer", "Viewing input file ");
}

} // namespace velmora
