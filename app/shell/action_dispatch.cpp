// The action button of every tool: the checks before a run, the overwrite
// question, the front-end, and the clean-up after it.
#include "shell/main_window.h"

#include "encoding/windows1252.h"
#include "platform/platform.h"
#include "shell/file_names.h"
#include "tablecreator/table_creator.h"
#include "text/path_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

bool folder_of_path_exists(const QString& path)
{
    const QString folder = folder_part(path);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

void set_text(QLineEdit* field, const QString& text)
{
    if (field->text() != text) field->setText(text);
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

} // namespace

void MainWindow::complete_file_names(Tool tool, bool reads_input)
{
    const ToolControls& t = tools_[tool];
    // The input first: the output may follow it.
    if (reads_input) set_text(t.txbInputFile, expanded_path(t.txbInputFile->text()));
    set_text(t.txbOutputFile, completed_output_name(t.txbOutputFile->text()));
}

bool MainWindow::input_folder_exists(const QString& path)
{
    if (folder_of_path_exists(path)) return true;
    platform().message(this, "Input folder " + folder_part(path) + " does not exist.", "Error",
                       MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

bool MainWindow::output_folder_ready(const QString& path)
{
    if (folder_of_path_exists(path)) return true;
    const QString folder = folder_part(path);
    const QString in_the_way = file_in_the_way(folder);
    if (!in_the_way.isEmpty()) {
        platform().message(this,
                           "Output folder " + folder + " cannot be made: " + in_the_way +
                               " is a file, not a folder.",
                           "Error", MessageIcon::exclamation, MessageButtons::ok);
        return false;
    }
    if (platform().message(this, "Output folder " + folder + " does not exist.  Create it?", "Output folder",
                           MessageIcon::question, MessageButtons::yes_no) != MessageAnswer::yes)
        return false;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (!error && QFileInfo(folder).isDir()) return true;
    platform().message(this,
                       "Could not create folder " + folder + ": " +
                           QString::fromLocal8Bit(error ? error.message() : std::string("Not a folder")) + ".",
                       "Error", MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

bool MainWindow::output_is_a_source(Tool tool, bool reads_input)
{
    const QFileInfo output(tools_[tool].txbOutputFile->text());
    QStringList sources;
    if (reads_input) sources << tools_[tool].txbInputFile->text();
    if (has_header_set(tool))
        for (const QLineEdit* field : {headers_[header_set_of(tool)].txbCustomHeaderFile,
                                       headers_[header_set_of(tool)].txbCustomFooterFile})
            sources << expanded_path(field->text());
    for (const QString& source : sources) {
        const QFileInfo file(source);
        if (source.isEmpty() || !file.exists() || !output.exists() ||
            file.canonicalFilePath() != output.canonicalFilePath())
            continue;
        platform().message(this, "Output file " + output.filePath() + " is a file the page is made from.  Name another.",
                           "Error", MessageIcon::exclamation, MessageButtons::ok);
        return true;
    }
    return false;
}

void MainWindow::perform_operation(Tool tool)
{
    ResetResult(tool);
    ToolControls& t = tools_[tool];
    const bool reads_input = reads_input_file(tool) &&
                             (tool != Tool::data_to_list || list_options_.optReadListData->isChecked());

    complete_file_names(tool, reads_input);
    // Program code may be HTML: its page shows the code.
    if (reads_input && tool != Tool::code_to_html && !input_is_convertible(tool)) return;
    if (reads_input && !input_folder_exists(t.txbInputFile->text())) return;
    if (!output_folder_ready(t.txbOutputFile->text())) return;
    // Writing the page would destroy what it is made from.
    if (output_is_a_source(tool, reads_input)) return;
    const QString output = t.txbOutputFile->text();
    if (QFileInfo::exists(output) &&
        platform().message(this, "Output file " + output + " exists.  Overwrite?", "Warning", MessageIcon::none,
                           MessageButtons::yes_no) != MessageAnswer::yes) {
        FocusTabStrip();
        return;
    }

    switch (tool) {
    case Tool::text_to_html: ConvertTextToHtml(); break;
    case Tool::code_to_html: ConvertCodeToHtml(); break;
    case Tool::data_to_list: CreateListHtml(); break;
    case Tool::data_to_table: ConvertDataToTable(); break;
    case Tool::table_creator: table_creator_->WriteTableHtml(); break;
    case Tool::html_template: CreateTemplate(); break;
    }
    FocusTabStrip();

    if (t.blnOutputCreated) {
        if (tool == Tool::table_creator) t.cmdViewOutputFile->setEnabled(true);
        view_output_file(tool, true);
    } else if (t.unfinished_output) {
        PurgeOutputFile(tool);
    }
    RefreshCommandStates();
}

void MainWindow::PurgeOutputFile(Tool tool)
{
    const QString name = tools_[tool].txbOutputFile->text();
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

} // namespace velmora
