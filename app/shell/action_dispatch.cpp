// The action button of every tool: the checks before a run, the overwrite
// question, the tool's run, and the clean-up after it.
#include "shell/main_window.h"

#include "common/file_checks.h"
#include "common/file_names.h"
#include "encoding/windows1252.h"
#include "frontends/tool_controls.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

bool folder_of_path_exists(const QString& path)
{
    const QString folder = folder_part(path);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

// The file that stands where a missing folder's path needs a folder: the
// deepest part of the path that exists, when it is not a folder; empty when
// there is none.
QString file_in_the_way(const QString& folder)
{
    for (QString path = QDir::cleanPath(folder); !path.isEmpty();) {
        const QFileInfo part(path);
        if (part.exists()) return part.isDir() ? QString() : QDir::toNativeSeparators(path);
        const QString parent = part.path();
        if (parent == path) break;
        path = parent;
    }
    return {};
}

// Puts the full names of the files the run uses into its fields.
void complete_file_names(const ToolControls& t, bool reads_input)
{
    // The input first: the output may follow it.
    if (reads_input) set_text(t.txbInputFile, expanded_path(t.txbInputFile->text()));
    set_text(t.txbOutputFile, completed_output_name(t.txbOutputFile->text()));
}

// Whether the folder of a file exists, or was made at the user's wish.
bool input_folder_exists(QWidget* window, const QString& path)
{
    if (folder_of_path_exists(path)) return true;
    platform().message(window, "Input folder " + folder_part(path) + " does not exist.", "Error",
                       MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

bool output_folder_ready(QWidget* window, const QString& path)
{
    if (folder_of_path_exists(path)) return true;
    const QString folder = folder_part(path);
    const QString in_the_way = file_in_the_way(folder);
    if (!in_the_way.isEmpty()) {
        platform().message(window,
                           "Output folder " + folder + " cannot be made: " + in_the_way + " is a file, not a folder.",
                           "Error", MessageIcon::exclamation, MessageButtons::ok);
        return false;
    }
    if (platform().message(window, "Output folder " + folder + " does not exist.  Create it?", "Output folder",
                           MessageIcon::question, MessageButtons::yes_no) != MessageAnswer::yes)
        return false;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (!error && QFileInfo(folder).isDir()) return true;
    platform().message(window,
                       "Could not create folder " + folder + ": " +
                           QString::fromLocal8Bit(error ? error.message() : std::string("Not a folder")) + ".",
                       "Error", MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

// Whether the output names the input, header or footer file of the run,
// with a message.
bool output_is_a_source(QWidget* window, const ToolPage& page, bool reads_input)
{
    const QFileInfo output(page.controls().txbOutputFile->text());
    QStringList sources;
    if (reads_input) sources << page.controls().txbInputFile->text();
    if (const HeaderFooterControls* h = page.header_footer())
        for (const QLineEdit* field : {h->txbCustomHeaderFile, h->txbCustomFooterFile})
            sources << expanded_path(field->text());
    for (const QString& source : sources) {
        const QFileInfo file(source);
        if (source.isEmpty() || !file.exists() || !output.exists() ||
            file.canonicalFilePath() != output.canonicalFilePath())
            continue;
        platform().message(window,
                           "Output file " + output.filePath() + " is a file the page is made from.  Name another.",
                           "Error", MessageIcon::exclamation, MessageButtons::ok);
        return true;
    }
    return false;
}

// Overwrites a run's output that holds a part of a failed page with filler,
// then removes it.
void PurgeOutputFile(const QString& name)
{
    const QString filler_text = QString::fromUtf8("\xC3\xB1"
                                                  "a")
                                    .repeated(8 * 64);
    const QFileInfo info(name);
    if (!info.exists()) return;
    const qint64 size = info.size();
    {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QByteArray block =
                QByteArray::fromStdString(utf8_to_windows1252(filler_text.toUtf8().toStdString())) + "\r\n";
            // Filler over the whole length, at least one block.
            for (qint64 k = 1;; ++k) {
                if (file.write(block) != block.size()) break;
                if (k * 1024 >= size) break;
            }
        }
    }
    QFile::remove(name);
}

} // namespace

void MainWindow::perform_operation(Tool tool)
{
    ToolPage& page = *pages_[tool];
    page.reset_result();
    const ToolControls& t = page.controls();
    const bool reads_input = page.reads_input();

    complete_file_names(t, reads_input);
    if (reads_input && page.refuses_page_input() && refuses_page_input(this, t.txbInputFile->text())) return;
    if (reads_input && !input_folder_exists(this, t.txbInputFile->text())) return;
    if (!output_folder_ready(this, t.txbOutputFile->text())) return;
    // Writing the page would destroy what it is made from.
    if (output_is_a_source(this, page, reads_input)) return;
    const QString output = t.txbOutputFile->text();
    if (QFileInfo::exists(output) &&
        platform().message(this, "Output file " + output + " exists.  Overwrite?", "Warning", MessageIcon::none,
                           MessageButtons::yes_no) != MessageAnswer::yes) {
        focus_tab_strip();
        return;
    }

    page.run();
    focus_tab_strip();

    if (page.output_created()) {
        view_output_file(tool, true);
    } else if (t.unfinished_output) {
        PurgeOutputFile(t.txbOutputFile->text());
    }
    refresh_command_states();
}

} // namespace velmora
