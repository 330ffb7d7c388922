// The action button of every tool: the checks before a run, the overwrite
// question, the front-end, and the clean-up after it.
#include "shell/main_window.h"

#include "text/path_rules.h"
#include "platform/platform.h"
#include "tablecreator/table_creator.h"
#include "platform/text_trim.h"
#include "text/windows1252.h"

#include <QDir>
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

void MainWindow::PerformOperation(int i)
{
    ResetResult(i);
    const bool reads_input = i == 0 || i == 1 || i == 3 || (i == 2 && optReadListData->isChecked());

    if (i != 1 && reads_input) {
        if (!txbInputFile[i]->text().isEmpty()) {
            txbInputFile[i]->setText(trim_spaces(txbInputFile[i]->text()));
            if (!CheckFileExtension("Input", i, "txt", "")) return;
        }
    }
    if (reads_input && !folder_of_path_exists(txbInputFile[i]->text())) {
        platform().message(this, "Input folder does not exist.", "Error", MessageIcon::exclamation,
                           MessageButtons::ok);
        return;
    }
    if (!folder_of_path_exists(txbOutputFile[i]->text())) {
        platform().message(this, "Output folder does not exist.", "Error", MessageIcon::exclamation,
                           MessageButtons::ok);
        return;
    }
    if (QFileInfo::exists(txbOutputFile[i]->text()) &&
        platform().message(this, "Output file exists.  Overwrite?", "Warning", MessageIcon::none,
                           MessageButtons::yes_no_cancel) != MessageAnswer::yes) {
        FocusTabStrip();
        return;
    }

    switch (i) {
    case 0: ConvertTextToHtml(i); break;
    case 1: ConvertCodeToHtml(i); break;
    case 2: CreateListHtml(i); break;
    case 3: ConvertDataToTable(i); break;
    case 4: table_creator->WriteTableHtml(); break;
    case 5: CreateTemplate(i); break;
    default: break;
    }
    FocusTabStrip();

    if (blnOutputCreated[i]) {
        if (i == 4) cmdViewOutputFile[4]->setEnabled(true);
        ViewOutputFile(i);
    } else if (i == 0 && Label2[0]->text().startsWith("Input file contains")) {
        PurgeOutputFile(0);
    }
    RefreshCommandStates();
}

void MainWindow::PurgeOutputFile(int i)
{
    const QString name = txbOutputFile[i]->text();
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
