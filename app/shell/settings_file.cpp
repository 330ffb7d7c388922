#include "shell/settings_file.h"
#include "platform/text_trim.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace velmora {

QString settings_file_path(const QString& base_folder, const QString& folder_name, const QString& file_name)
{
    const QDir base(base_folder);
    if (!base.exists(folder_name)) base.mkdir(folder_name);
    return base.filePath(folder_name + u'/' + file_name);
}

RememberedFileNames read_file_names(const QString& path)
{
    RememberedFileNames names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return names;
    for (QString& name : names) {
        // Whole, however long: a line cut short would lose its name and take
        // the rest of the line for the next one.
        QByteArray line = file.readLine();
        if (line.isEmpty()) break;
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        if (open < 0 || close <= open) break;
        name = QFile::decodeName(line.mid(open + 1, close - open - 1));
    }
    return names;
}

bool write_file_names(const QString& path, const RememberedFileNames& names)
{
    // Unbuffered, so that each line reaches the file as it is written and a
    // failed or short write (a full disk) shows at once. QSaveFile would
    // commit a file whose last buffered write failed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    for (const QString& name : names) {
        const QByteArray line = '"' + QFile::encodeName(trim_spaces(name)) + "\"\r\n";
        if (file.write(line) != line.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace velmora
