#include "common/file_names.h"

#include "platform/text_trim.h"
#include "text/path_rules.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

QString name_part(const QString& path) { return path.mid(folder_part(path).size()); }

// A file name with ".htm" in place of its extension; a leading dot starts
// no extension (".profile"). A page's own name gets ".htm" added, so that
// the page made of its code never replaces it.
QString page_name_of(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString page = (dot > 0 ? name.left(dot) : name) + ".htm";
    return page.compare(name, Qt::CaseInsensitive) == 0 ? name + ".htm" : page;
}

bool writable_folder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QString folder_part(const QString& path) { return QString::fromStdString(std::string(folder_of(path.toStdString()))); }

QString expanded_path(const QString& typed)
{
    const QString path = trim_spaces(typed);
    if (path.isEmpty()) return path;
    if (path == u"~") return QDir::homePath();
    if (path.startsWith(u"~/")) return QDir::homePath() + path.mid(1);
    if (QDir::isRelativePath(path)) return QDir::home().filePath(path);
    return path;
}

QString followed_output_name(const QString& input, const QString& output)
{
    const QString path = expanded_path(input);
    const QString name = name_part(path);
    if (name.isEmpty()) return {};
    QString folder = folder_part(path);
    // A page beside a file in a folder of the system (/usr/share/doc) could
    // not be written.
    if (QFileInfo::exists(folder) && !QFileInfo(folder).isWritable()) {
        folder = folder_part(expanded_path(output));
        if (!writable_folder(folder)) folder = QDir::homePath() + "/";
    }
    return folder + page_name_of(name);
}

bool follows_input_name(const QString& input, const QString& output)
{
    const QString name = name_part(expanded_path(input));
    return !name.isEmpty() && name_part(expanded_path(output)) == page_name_of(name);
}

QString completed_output_name(const QString& typed)
{
    const QString path = expanded_path(typed);
    const QString name = name_part(path);
    // "pagehtm" counts as a page name, as the action button's rule has it.
    if (name.isEmpty() || name.lastIndexOf(u'.') > 0 || has_html_extension(name.toStdString())) return path;
    return path + ".htm";
}

bool is_special_file(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

bool is_page_name(const QString& name)
{
    const QString trimmed = trim_spaces(name);
    return trimmed.endsWith(".htm", Qt::CaseInsensitive) || trimmed.endsWith(".html", Qt::CaseInsensitive);
}

} // namespace velmora
