// The narrow interfaces through which the desktop program reaches the
// platform: message boxes, file dialogs and the places of its files. The
// program uses the Qt implementation; tests install a scripted one.
#pragma once

#include <QColor>
#include <QString>

#include <utility>

class QWidget;

namespace velmora {

enum class MessageIcon { none, information, exclamation, question, stop };
enum class MessageButtons { ok, yes_no, yes_no_cancel };
enum class MessageAnswer { ok, yes, no, cancel };

enum class FileDialogKind { open, save };

struct FileDialogRequest {
    FileDialogRequest(FileDialogKind kind, QString title, QString filter, bool file_must_exist = false)
        : kind(kind), title(std::move(title)), filter(std::move(filter)), file_must_exist(file_must_exist)
    {
    }

    FileDialogKind kind;
    QString title;
    // "description (pattern)"; several are separated by ";;", the first
    // chosen at the start.
    QString filter;
    bool file_must_exist;
    bool confirm_overwrite = false; // a save dialog asks before replacing a file
    QString proposed_name;
    QString default_suffix; // added to a typed name without an extension
    QString folder;         // where the dialog starts
};

class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal message box and returns the button chosen.
    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                                  MessageButtons buttons) = 0;

    // Asks a question with Yes and No and a check box under it ("Don't ask
    // again"); returns the button chosen and sets checked to the box's state.
    virtual MessageAnswer ask_with_check_box(QWidget* parent, const QString& text, const QString& title,
                                             const QString& check_box, bool& checked) = 0;

    // Asks for a colour in the desktop's colour chooser, starting at
    // initial; returns an invalid colour when cancelled.
    virtual QColor choose_colour(QWidget* parent, const QString& title, const QColor& initial) = 0;

    // Asks for a file; returns its path, or the empty text when cancelled.
    virtual QString choose_file(QWidget* parent, const FileDialogRequest& request) = 0;

    // The current user's folder for application data.
    virtual QString application_data_folder() = 0;

    // The folder of the program file, where its libraries and data lie.
    virtual QString program_folder() = 0;

    // Asks the desktop to open a web address or a file with its associated
    // program; returns whether the desktop accepted the request.
    virtual bool open_with_desktop(const QString& address_or_path) = 0;

    // Puts plain text on the clipboard in place of what was there.
    virtual void set_clipboard_text(const QString& text) = 0;

    // The name of the desktop's program for plain text ("Text Editor");
    // empty when the desktop names none.
    virtual QString text_editor_name() = 0;
};

// The platform the program runs on; replaceable for tests.
Platform& platform();
void set_platform(Platform* replacement);

} // namespace velmora
