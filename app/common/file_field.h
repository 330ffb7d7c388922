// A file field: a line edit that takes a file dropped on it from a file
// manager (a local file URL) as if it had been chosen.
#pragma once

#include <QLineEdit>

#include <functional>

class QMimeData;

namespace velmora {

class FileField : public QLineEdit {
public:
    FileField();

    // Runs with the path of a dropped local file.
    std::function<void(const QString&)> dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The path of the first local file among the URLs a drop carries; empty
// when it carries none.
QString dropped_local_file(const QMimeData* data);

} // namespace velmora
