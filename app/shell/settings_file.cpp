#include "shell/settings_file.h"
#include "files/durable_files.h"
#include "platform/text_trim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

namespace velmora {

QString settings_file_path(const QString& base_folder, const QString& folder_name, const QString& file_name)
{
    // The configuration folder itself may be missing on a new account: it is
    // created as well, as every program that keeps settings there does.
    const QDir base(base_folder);
    if (!base.exists(folder_name)) base.mkpath(folder_name);
    return base.filePath(folder_name + u'/' + file_name);
}

bool is_readable_settings_file(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() <= most_settings_file_bytes;
}

bool write_settings_file(const QString& path, const std::function<bool(const QString& written)>& fill)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) return false;
    // Through a link the file it names is replaced, not the link.
    const QString resolved = target.canonicalFilePath();
    const QString replaced = resolved.isEmpty() ? path : resolved;
    QTemporaryFile file(replaced + ".XXXXXX");
    if (!file.open()) return false;
    // Asked while open, the name is given to a file the system may have made
    // without one; fill then writes the file by that name.
    const QString name = file.fileName();
    file.close();
    const std::filesystem::path written = QFile::encodeName(name).toStdString();
    if (!fill(name) || !sync_file(written)) return false; // the new file goes with `file`
    std::error_code error;
    std::filesystem::rename(written, QFile::encodeName(replaced).toStdString(), error);
    if (error) return false;
    file.setAutoRemove(false);
    // The file is in place; a folder that fails to sync may still lose it.
    return sync_folder(written.parent_path());
}

RememberedFileNames read_file_names(const QString& path)
{
    RememberedFileNames names;
    QFile file(path);
    if (!is_readable_settings_file(path) || !file.open(QIODevice::ReadOnly)) return names;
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
    return write_settings_file(path, [&names](const QString& written) {
        // Unbuffered, so that a failed or short write (a full disk) shows at
        // the line that fails.
        QFile file(written);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        for (const QString& name : names) {
            const QByteArray line = '"' + QFile::encodeName(trim_spaces(name)) + "\"\r\n";
            if (file.write(line) != line.size()) return false;
        }
        file.close();
        return file.error() == QFileDevice::NoError;
    });
}

} // namespace velmora
