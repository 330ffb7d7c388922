/*
 * Takes a path as typed in a field, expands it, and ends in one of three ways: the file is loaded
 * into the viewer, handed to the desktop's program, or refused with a message. An output file goes
 * through the view prompt first, unless the answer kept from an earlier prompt settles the matter
 * after a run. The prompt, the viewer and the kept answer live on between calls. Both
 * answer_changed and focus_tab_strip are called without a test for being empty, so they must be
 * set before any view command runs.
 */
#include "viewing/view_commands.h"

#include "common/file_checks.h"
#include "common/file_names.h"
#include "common/program_text_store.h"
#include "frontends/file_problems.h"
#include "platform/platform.h"
#include "text/path_rules.h"
#include "viewing/view_prompt.h"
#include "viewing/viewer_window.h"

#include <QFile>
#include <QFileInfo>

namespace velmora {

ViewCommands::ViewCommands(QWidget* window, const ProgramTextStore& texts) : window_(window), texts_(texts) {}

// Opens the file before asking its size, so one that exists but cannot be read is reported here
// and does not pass for a small file.
std::optional<qint64> ViewCommands::measured_size(const QString& name)
{
    QFile file(name);
    // Anything but a file is not opened: a FIFO would hold the window up for good.
    const bool special = is_special_file(file.fileName());
    if (special || !file.open(QIODevice::ReadOnly)) {
        // The file and the platform's own description of why it cannot be
        // measured.
        const QString why = special ? QString("Not a file") : file.errorString();
        platform().message(window_, "Cannot open " + file.fileName() + ".\r\n" + why, "Error", MessageIcon::exclamation,
                           MessageButtons::ok);
        return std::nullopt;
    }
    return file.size();
}

// With report false a failure stays silent, which lets view_input_file follow it with its own
// advice; view_output_file has no such fallback and passes true.
bool ViewCommands::open_with_desktop(const QString& path, bool report)
{
    if (platform().open_with_desktop(path)) return true;
    if (report)
        platform().message(window_, "Error opening file " + path + ".\r\nPerhaps the file extension is incorrect.",
                           "Error", MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

void ViewCommands::show_in_viewer(const QString& name, const QString& kind, const QString& caption)
{
    if (!QFileInfo::exists(name)) {
        // The file and the system's reason, when a name was given.
        const QString text = name.isEmpty()
                                 ? "Cannot display " + kind + " file!"
                                 : "Cannot display " + kind + " file " + name + "!\r\n" + why_unreadable(name);
        platform().message(window_, text, "Error", MessageIcon::exclamation, MessageButtons::ok);
        focus_tab_strip();
        return;
    }
    focus_tab_strip();
    // Made once and used again, so a later view command replaces the file shown in the same
    // window.
    if (frmView == nullptr) frmView = new ViewerWindow(texts_, window_);
    // The result can be ignored: on failure the viewer has already reported the error and hidden
    // itself.
    frmView->show_file(name, caption + name);
}

void ViewCommands::view_input_file(const QString& typed, bool refuse_page, bool measure)
{
    if (refuse_page && refuses_page_input(window_, typed)) return;
    const QString name = expanded_path(typed);
    if (measure) {
        const std::optional<qint64> size = measured_size(name);
        if (!size) return;
        // The limit is inclusive: 40 * 1024 = 40960 bytes are still shown, 40961 are not.
        if (!fits(*size)) {
            // The desktop's program is tried quietly first; the message, with the size rounded
            // down (50000 bytes read as 48 KB), comes only when that fails.
            if (open_with_desktop(name, false)) return;
            // The desktop's own text editor, when it names one.
            const QString editor = platform().text_editor_name();
            platform().message(window_,
                               "The size of " + name + " is " + QString::number(*size / 1024) +
                                   " KB.\r\nThis file is too large to display here.\r\nPlease use " +
                                   (editor.isEmpty() ? QString("a text editor") : "a program such as " + editor) +
                                   " to view this file.",
                               "File too large", MessageIcon::exclamation, MessageButtons::ok);
            return;
        }
    }
    show_in_viewer(name, "input", "Viewing input file ");
}

std::optional<ViewAnswer> ViewCommands::how_to_view(const QString& name, bool after_run)
{
    const QFileInfo file(name);
    // A file that cannot be measured is reported by the size check.
    const bool file_fits = !file.exists() || fits(file.size());
    // A kept answer counts only after a run, and a kept code answer only while the file fits. With
    // the code view kept, an output of 50 KB brings up the prompt, whereas a kept browser answer
    // is followed at any size.
    if (after_run && kept_answer_ && (file_fits || *kept_answer_ != ViewAnswer::as_html_code)) return kept_answer_;
    if (frmHowToView == nullptr) {
        // The callback runs while the prompt is still open, so the answer stays forgotten even if
        // the prompt is then closed without a choice.
        frmHowToView = new ViewPrompt(
            texts_,
            [this] {
                kept_answer_.reset();
                answer_changed();
            },
            window_);
    }
    const std::optional<ViewPrompt::Choice> choice =
        frmHowToView->ask(file_fits,
                          "The file is " + QString::number(file.size() / 1024) + " KB, more than the " +
                              QString::number(view_size_limit) + " KB shown here.",
                          kept_answer_.has_value());
    if (!choice) return std::nullopt;
    const ViewAnswer answer = choice->answer;
    // Each choice replaces or clears the kept answer, whatever it is: a kept not_now means later
    // runs neither ask nor show anything.
    if (choice->keep)
        kept_answer_ = answer;
    else
        kept_answer_.reset();
    answer_changed();
    return answer;
}

void ViewCommands::view_output_file(const QString& typed, bool after_run)
{
    const std::string refusal = file_extension_refusal("Output", typed.toUtf8().toStdString(), "htm", "html");
    if (!refusal.empty()) {
        platform().message(window_, QString::fromStdString(refusal), "Invalid file extension", MessageIcon::exclamation,
                           MessageButtons::ok);
        return;
    }
    const QString name = expanded_path(typed);
    const std::optional<ViewAnswer> answer = how_to_view(name, after_run);
    if (!answer || *answer == ViewAnswer::not_now) return;
    if (*answer == ViewAnswer::in_browser) {
        open_with_desktop(name, true);
        return;
    }
    // The size is taken afresh because how_to_view lets a missing file through as fitting, and
    // because the file may have grown while the prompt was open.
    const std::optional<qint64> size = measured_size(name);
    if (!size) return;
    if (!fits(*size)) {
        platform().message(window_,
                           texts_.text(1, true) + " " + name + " is " + QString::number(*size / 1024) + " KB.\r\n" +
                               texts_.text(8, true) + "\r\n" + texts_.text(9, true) + " " + texts_.text(10, true),
                           texts_.text(6, true), MessageIcon::exclamation, MessageButtons::ok);
        return;
    }
    show_in_viewer(name, "output", "Viewing output file ");
}

// No extension or size check comes first, so a header or footer of any length goes to the viewer.
void ViewCommands::view_header_or_footer_file(const QString& typed, bool header)
{
    // Header and footer files are shown under the input file's caption.
    show_in_viewer(expanded_path(typed), header ? "header" : "footer", "Viewing input file ");
}

} // namespace velmora
