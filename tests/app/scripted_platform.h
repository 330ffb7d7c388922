// A platform for tests: it answers message boxes and file dialogs from a
// script and records every message shown.
#pragma once

#include "platform/platform.h"

#include <QString>

#include <deque>
#include <vector>

namespace velmora::test {

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
};

class ScriptedPlatform : public Platform {
public:
    MessageAnswer message(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override
    {
        messages.push_back({text, title, icon, buttons});
        if (answers.empty()) return buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::yes;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QString choose_file(QWidget*, const FileDialogRequest& request) override
    {
        dialogs.push_back(request);
        if (chosen_files.empty()) return {};
        const QString file = chosen_files.front();
        chosen_files.pop_front();
        return file;
    }

    QString application_data_folder() override { return data_folder; }
    QString program_folder() override { return program_dir; }

    bool open_with_desktop(const QString& address_or_path) override
    {
        opened.push_back(address_or_path);
        return desktop_opens;
    }

    void set_clipboard_text(const QString& text) override { clipboard = text; }

    QString text_editor_name() override { return editor; }

    std::vector<ShownMessage> messages;
    std::deque<MessageAnswer> answers;
    std::vector<FileDialogRequest> dialogs;
    std::deque<QString> chosen_files;
    QString data_folder;
    QString program_dir;
    std::vector<QString> opened;
    bool desktop_opens = true;
    QString clipboard = "before";
    QString editor;
};

} // namespace velmora::test
