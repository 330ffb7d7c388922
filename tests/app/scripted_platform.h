// A platform for tests: it answers message boxes and file dialogs from a
// script and records every message shown.
#pragma once

#include "platform/platform.h"

#include <QString>

#include <deque>
#include <utility>
#include <vector>

namespace velmora::test {

// Stands in for the platform so that code which asks the user something runs without a person. A
// test fills the queues of answers, colours and files beforehand. Each call records its request
// and then takes the front entry of its queue, or a default once the queue is empty. Afterwards
// the test reads the records, which keep the order of the calls.
struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
    QString check_box; // the caption of the check box under the question, if any
};

class ScriptedPlatform : public Platform {
public:
    MessageAnswer message(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override
    {
        messages.push_back({text, title, icon, buttons, {}});
        // With no answer left, a box with only an OK button gets ok and any other gets yes. With
        // one no queued, the first box gets no and a second yes/no box gets yes.
        if (answers.empty()) return buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::yes;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    MessageAnswer ask_with_check_box(QWidget* parent, const QString& text, const QString& title,
                                     const QString& check_box, bool& checked) override
    {
        // Going through message() records the question and takes its answer from the same queue as
        // plain boxes, so script both kinds in the order they appear.
        const MessageAnswer answer = message(parent, text, title, MessageIcon::none, MessageButtons::yes_no);
        // The entry just added is the last one, so this must follow the call above.
        messages.back().check_box = check_box;
        // Set whatever the answer is; the value passed in is overwritten.
        checked = check_box_checked;
        return answer;
    }

    QColor choose_colour(QWidget*, const QString& title, const QColor& initial) override
    {
        colour_requests.push_back({title, initial});
        // An empty queue gives an invalid colour, the same as a cancelled dialog.
        if (chosen_colours.empty()) return {};
        const QColor colour = chosen_colours.front();
        chosen_colours.pop_front();
        return colour;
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
        // Recorded even when desktop_opens is false, so failed attempts can be checked too.
        opened.push_back(address_or_path);
        return desktop_opens;
    }

    void set_clipboard_text(const QString& text) override { clipboard = text; }

    QString text_editor_name() override { return editor; }

    std::vector<ShownMessage> messages;
    std::deque<MessageAnswer> answers;
    // Whether the check box under a question is left checked.
    bool check_box_checked = false;
    std::vector<std::pair<QString, QColor>> colour_requests; // title, initial colour
    std::deque<QColor> chosen_colours;                       // an invalid one cancels
    std::vector<FileDialogRequest> dialogs;
    std::deque<QString> chosen_files;
    QString data_folder;
    QString program_dir;
    std::vector<QString> opened;
    bool desktop_opens = true;
    // Starts non-empty so that a test can tell an untouched clipboard from one that was set to
    // empty text.
    QString clipboard = "before";
    QString editor;
};

} // namespace velmora::test
