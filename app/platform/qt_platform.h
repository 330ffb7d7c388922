// The platform through Qt: QMessageBox, QFileDialog, the XDG folders.
#pragma once

#include "platform/platform.h"

namespace velmora {

class QtPlatform : public Platform {
public:
    MessageAnswer message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override;
    QString choose_file(QWidget* parent, const FileDialogRequest& request) override;
    QString application_data_folder() override;
    QString program_folder() override;
    bool open_with_desktop(const QString& address_or_path) override;
    void set_clipboard_text(const QString& text) override;
    QString text_editor_name() override;
};

} // namespace velmora
