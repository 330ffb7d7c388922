/*
 * Extends a library result caption with the file at fault and the reason. The result code decides
 * which file is named. For a failed opening the reason is found by trying to open the file again,
 * for a failed read it comes from errno, and other codes leave the caption as it was.
 */
#include "frontends/file_problems.h"

#include "velm62.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

namespace velmora {

namespace {

// Starts with a blank because it is appended to a finished caption. With no reason the colon goes
// too: "/a.htm" alone gives the quoted name and a full stop.
QString file_and_reason(const QString& path, const QString& reason)
{
    return " \"" + path + "\"" + (reason.isEmpty() ? QString() : ": " + reason) + ".";
}

} // namespace

QString why_unreadable(const QString& path)
{
    // Asked first, so that a folder gets this plain wording whatever an attempt to open it would
    // report.
    if (QFileInfo(path).isDir()) return "It is a folder";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

QString why_unwritable(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) return "It is a folder";
    QFile file(path);
    // Append keeps the contents, which WriteOnly alone would cut to nothing; ExistingOnly keeps
    // the test from creating a file that has just vanished.
    if (info.exists())
        return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) ? QString()
                                                                                             : file.errorString();
    // NewOnly fails if the file has appeared since the check above, so the removal below hits only
    // a file created here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.errorString();
    file.remove();
    return {};
}

QString explained_caption(const std::string& caption, int code, const RunFiles& files)
{
    // What a failed read left, before anything here can change it.
    const int read_error = errno;
    QString text = QString::fromStdString(caption);
    const auto not_read = [&text, read_error](const QString& path) {
        text += file_and_reason(path, QString::fromStdString(std::generic_category().message(read_error)));
    };
    const auto unreadable = [&text](const QString& path) { text += file_and_reason(path, why_unreadable(path)); };
    switch (code) {
    case VELM62_INPUT_NOT_OPENED: unreadable(files.input); break;
    case VELM62_OUTPUT_NOT_OPENED: {
        const QString reason = why_unwritable(files.output);
        // Opened, but not written whole.
        text += file_and_reason(files.output, reason.isEmpty() ? "not written completely (is the disk full?)" : reason);
        break;
    }
    case VELM62_HEADER_NOT_OPENED: unreadable(files.header); break;
    case VELM62_FOOTER_NOT_OPENED: unreadable(files.footer); break;
    case VELM62_HEADER_AND_FOOTER_NOT_OPENED:
        // One code stands for both files, so each gets its own reason, header first.
        unreadable(files.header);
        unreadable(files.footer);
        break;
    case VELM62_INPUT_NOT_READ: not_read(files.input); break;
    case VELM62_HEADER_NOT_READ: not_read(files.header); break;
    case VELM62_FOOTER_NOT_READ: not_read(files.footer); break;
    default: break;
    }
    return text;
}

} // namespace velmora
