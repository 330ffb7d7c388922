#include "viewing/viewer_window.h"

#include "common/program_text_store.h"
#include "encoding/windows1252.h"
#include "platform/platform.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

// Twips to pixels at 96 dots per inch.
constexpr int pixels(int twips) { return twips / 15; }

} // namespace

QString text_of_file_bytes(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromStdString(windows1252_to_utf8(bytes.toStdString()));
}

ViewerWindow::ViewerWindow(const ProgramTextStore& texts, QWidget* parent) : QWidget(parent, Qt::Window), texts_(texts)
{
    setObjectName("frmView");
    setWindowTitle("Viewing");
    txbText1 = new QPlainTextEdit;
    txbText1->setObjectName("txbText1");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(9.75);
    txbText1->setFont(fixed);
    txbText1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A copy of the file, never written back: it cannot be edited, and its
    // text is selected with the mouse or the keyboard.
    txbText1->setReadOnly(true);
    txbText1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    cmdCopyToClipboard = new QPushButton;
    cmdCopyToClipboard->setObjectName("cmdCopyToClipboard");
    cmdClose = new QPushButton("C&lose");
    cmdClose->setObjectName("cmdClose");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopyToClipboard);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txbText1);
    layout->addLayout(buttons);

    setMinimumSize(pixels(8000), pixels(2000));
    resize(pixels(11595), pixels(6585));
    show_copy_caption(false);
    // The copy button names what a click on it copies, whether the selection
    // was made or cleared by the mouse or the keyboard.
    connect(txbText1, &QPlainTextEdit::selectionChanged, this,
            [this] { show_copy_caption(txbText1->textCursor().hasSelection()); });
    connect(cmdCopyToClipboard, &QPushButton::clicked, this, [this] { copy_to_clipboard(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { hide(); });
}

bool ViewerWindow::event(QEvent* event)
{
    // Qt activates a window before it moves the keyboard focus, so the focus
    // still lies in the window of the program the user came from. It lies
    // nowhere when the user came from another program: then the text box
    // keeps its text and the place shown.
    if (event->type() == QEvent::WindowActivate && QApplication::focusWidget() != nullptr) load_file();
    return QWidget::event(event);
}

void ViewerWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close) ||
        event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_W)) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ViewerWindow::show_copy_caption(bool selection)
{
    cmdCopyToClipboard->setText(selection ? "&Copy selected text to clipboard" : "&Copy to clipboard");
    cmdCopyToClipboard->setFixedWidth(pixels(selection ? 4425 : 3270));
}

bool ViewerWindow::show_file(const QString& path, const QString& title)
{
    strFilename = path;
    setWindowTitle(title);
    if (!load_file()) return false;
    show();
    raise();
    activateWindow();
    return true;
}

bool ViewerWindow::load_file()
{
    txbText1->clear();
    show_copy_caption(false);
    cmdCopyToClipboard->setEnabled(true);

    QFile file(strFilename);
    errno = 0;
    const bool opened = file.open(QIODevice::ReadOnly);
    const int error_number = errno;
    if (opened && file.size() == 0) {
        platform().message(this, texts_.text(17, true), texts_.text(13, true), MessageIcon::exclamation,
                           MessageButtons::ok);
        hide();
        return false;
    }
    if (!opened) {
        platform().message(
            this, QString("Error %1.  %2").arg(error_number).arg(QString::fromLocal8Bit(std::strerror(error_number))),
            "Error reading file", MessageIcon::exclamation, MessageButtons::ok);
        hide();
        return false;
    }
    txbText1->setPlainText(text_of_file_bytes(file.readAll()));
    txbText1->moveCursor(QTextCursor::Start);
    return true;
}

void ViewerWindow::copy_to_clipboard()
{
    if (!txbText1->toPlainText().isEmpty()) {
        const QTextCursor cursor = txbText1->textCursor();
        platform().set_clipboard_text(cursor.hasSelection()
                                          ? cursor.selectedText().replace(QChar::ParagraphSeparator, '\n')
                                          : txbText1->toPlainText());
        show_copy_caption(false);
    }
    cmdClose->setFocus();
}

} // namespace velmora
