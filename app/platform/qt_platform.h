// The platform through Qt: QMessageBox, QColorDialog, QFileDialog, the XDG
// folders.
#pragma once

#include "platform/platform.h"

namespace velmora {

// Answers each platform request with the matching Qt dialog or desktop call. It has no data
// members, so a single object can serve the whole program. The calls that open a dialog belong on
// the thread of the QApplication, and return only once the user has closed it.
class QtPlatform : public Platform {
public:
    MessageAnswer message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override;
    MessageAnswer ask_with_check_box(QWidget* parent, const QString& text, const QString& title,
                                     const QString& check_box, bool& checked) override;
    QColor choose_colour(QWidget* parent, const QString& title, const QColor& initial) override;
    QString choose_file(QWidget* parent, const FileDialogRequest& request) override;
    QString application_data_folder() override;
    QString program_folder() override;
    bool open_with_desktop(const QString& address_or_path) override;
    void set_clipboard_text(const QString& text) override;
    QString text_editor_name() override;
};

} // namespace velmora
