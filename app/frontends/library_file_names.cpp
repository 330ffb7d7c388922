#include "frontends/library_file_names.h"

#include "text/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velmora {

namespace {

bool is_ascii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7F) return false;
    return true;
}

} // namespace

LibraryFileNames::~LibraryFileNames()
{
#ifdef Q_OS_UNIX
    // Qt cannot name files whose names are not UTF-8, so the folder's own
    // removal would leave the links behind.
    for (const QByteArray& link : links_) ::unlink(link.constData());
#endif
}

QByteArray LibraryFileNames::operator()(const QString& path)
{
    const QByteArray own = QFile::encodeName(path);
#ifdef Q_OS_UNIX
    const QFileInfo file(path);
    if (path.isEmpty() || is_ascii(file.fileName())) return own;
    if (!folder_) folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/velm877-XXXXXX");
    // One folder for each link: an input and an output may share a name.
    const QString link_folder = folder_->filePath(QString::number(links_.size()));
    if (!folder_->isValid() || !QDir().mkdir(link_folder)) return own;
    const QByteArray link = QFile::encodeName(link_folder) + '/' +
                            QByteArray::fromStdString(utf8_to_windows1252(file.fileName().toStdString()));
    if (::symlink(QFile::encodeName(file.absoluteFilePath()).constData(), link.constData()) != 0) return own;
    links_.push_back(link);
    return link;
#else
    return own;
#endif
}

} // namespace velmora
