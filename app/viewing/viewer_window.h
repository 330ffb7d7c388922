// frmView: the window that shows one file as text, read-only and modeless,
// loading the file each time a view command opens it and each time the user
// comes to it from another window of the program.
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

    // Loads strFilename into the text box; on failure reports it, hides the
    // window and returns false. Runs when a view command opens the window,
    // and when the window becomes active coming from another window of the
    // program.
    bool load_file();
    void copy_to_clipboard();

protected:
    bool event(QEvent* event) override;
    // Escape and Ctrl+W close the window, as the Close button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_copy_caption(bool selection);

    const ProgramTextStore& texts_;
};

// Text read from a file: valid UTF-8 as UTF-8, anything else as Windows-1252.
QString text_of_file_bytes(const QByteArray& bytes);

} // namespace velmora
