/*
 * Turns the drop of a local file into a call of the dropped callback. The three event handlers ask
 * dropped_local_file the same question, so a drag is accepted on entry, on each move and at the
 * drop by one rule.
 */
#include "common/file_field.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace velmora {

FileField::FileField() { setAcceptDrops(true); }

QString dropped_local_file(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls()) return {};
    // With several files dropped, the first local one counts and the rest are ignored; web
    // addresses are skipped.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return QDir::toNativeSeparators(url.toLocalFile());
    return {};
}

// A drop of a file replaces the field's text; any other drop (plain text)
// is the line edit's as usual.
void FileField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!dropped_local_file(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QLineEdit::dragEnterEvent(event);
}

void FileField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!dropped_local_file(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QLineEdit::dragMoveEvent(event);
}

void FileField::dropEvent(QDropEvent* event)
{
    const QString path = dropped_local_file(event->mimeData());
    if (path.isEmpty()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The path goes to the callback, and the text is not set here; without a callback the field
    // stays unchanged.
    if (dropped) dropped(path);
}

} // namespace velmora
