// Answers the view prompt whenever it is open, the way the test asks, so
// that a run that ends with the prompt does not wait for a person.
#pragma once

#include "controls.h"
#include "viewing/view_prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace velmora::test {

class PromptAnswerer {
public:
    enum class Answer { as_html_code, in_browser, not_now, close_frame };

    PromptAnswerer()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* prompt = dynamic_cast<ViewPrompt*>(QApplication::activeModalWidget());
            if (prompt == nullptr || !prompt->isVisible()) return;
            ++times_asked;
            if (before_answer) before_answer(*prompt);
            control<QCheckBox>(*prompt, "chkDontAskAgain")->setChecked(keep_answer);
            const auto button = [prompt](const char* name) { return control<QPushButton>(*prompt, name); };
            // A disabled answer cannot be chosen: the prompt is closed
            // rather than left open for ever.
            if (answer == Answer::as_html_code && !button("cmdAsHTMLCode")->isEnabled()) {
                prompt->close();
                return;
            }
            switch (answer) {
            case Answer::as_html_code: button("cmdAsHTMLCode")->click(); break;
            case Answer::in_browser: button("cmdInBrowser")->click(); break;
            case Answer::not_now: button("cmdNotNow")->click(); break;
            case Answer::close_frame: prompt->close(); break;
            }
        });
        timer_.start();
    }

    Answer answer = Answer::not_now;
    // Whether the answer is to be used after each run without asking.
    bool keep_answer = false;
    // Runs on the open prompt before it is answered.
    std::function<void(ViewPrompt&)> before_answer;
    int times_asked = 0;

private:
    QTimer timer_;
};

} // namespace velmora::test
