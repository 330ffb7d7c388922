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

    // Shows the file under the title, read now, whichever window has the
    // focus: the viewer shows the file its title names, or (the failure
    // reported) is not shown. Returns whether it is shown.
    bool show_file(const QString& path, const QString& title);

    // Loads the file shown into the text box again; on failure reports it,
    // hides the window and returns false. Runs also when the window becomes
    // active coming from another window of the program.
    bool load_file();

protected:
    bool event(QEvent* event) override;
    // Escape and Ctrl+W close the window, as the Close button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copy_to_clipboard();
    void show_copy_caption(bool selection);

    const ProgramTextStore& texts_;
    QString strFilename;
    QPlainTextEdit* txbText1 = nullptr;
    QPushButton* cmdCopyToClipboard = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Text read from a file: valid UTF-8 as UTF-8, anything else as Windows-1252.
QString text_of_file_bytes(const QByteArray& bytes);

} // namespace velmora
