// frmView: the window that shows one file as text, modeless, reloading the
// file each time it becomes the program's active window.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace velmora {

class ProgramTextStore;

class ViewerWindow : public QWidget {
public:
    ViewerWindow(const ProgramTextStore& texts, QWidget* parent = nullptr);

    QString strFilename;
    QPlainTextEdit* txbText1 = nullptr;
    QPushButton* cmdCopyToClipboard = nullptr;
    QPushButton* cmdClose = nullptr;

    // Loads strFilename into the text box; on failure reports it and hides
    // the window. Runs whenever the window becomes active.
    void load_file();
    void copy_to_clipboard();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_copy_caption(bool selection);

    const ProgramTextStore& texts_;
};

// Text read from a file: valid UTF-8 as UTF-8, anything else as Windows-1252.
QString text_of_file_bytes(const QByteArray& bytes);

} // namespace velmora
