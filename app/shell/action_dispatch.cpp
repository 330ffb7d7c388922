// The action button of every tool: the checks before a run, the overwrite
// question, the front-end, and the clean-up after it.
#include "shell/main_window.h"

#include "platform/platform.h"
#include "platform/text_trim.h"
#include "tablecreator/table_creator.h"
#include "text/path_rules.h"
#include "text/windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

namespace {

// Whether the folder part of a path (up to its last separator) exists.
bool folder_of_path_exists(const QString& path)
{
    const QString folder = QString::fromStdString(std::string(folder_of(path.toUtf8().toStdString())));
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

void MainWindow::perform_operation(Tool tool)
{
    ResetResult(tool);
    ToolControls& t = tools_[tool];
    const bool reads_input = reads_input_file(tool) &&
                             (tool != Tool::data_to_list || list_options_.optReadListData->isChecked());

    // Program code may have any extension.
    if (reads_input && tool != Tool::code_to_html && !t.txbInputFile->text().isEmpty()) {
        t.txbInputFile->setText(trim_spaces(t.txbInputFile->text()));
        if (!CheckFileExtension("Input", tool, "txt", "")) return;
    }
    if (reads_input && !folder_of_path_exists(t.txbInputFile->text())) {
        platform().message(this, "Input folder does not exist.", "Error", MessageIcon::exclamation,
                           MessageButtons::ok);
        return;
    }
    if (!folder_of_path_exists(t.txbOutputFile->text())) {
        platform().message(this, "Output folder does not exist.", "Error", MessageIcon::exclamation,
                           MessageButtons::ok);
        return;
    }
    if (QFileInfo::exists(t.txbOutputFile->text()) &&
        platform().message(this, "Output file exists.  Overwrite?", "Warning", MessageIcon::none,
                           MessageButtons::yes_no_cancel) != MessageAnswer::yes) {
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
        view_output_file(tool);
    } else if (tool == Tool::text_to_html && t.Label2->text().startsWith("Input file contains")) {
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
