// frmHowToView: asks how a new output file is to be viewed, and can keep the
// answer for the runs to come.
#pragma once

#include "viewing/view_answer.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velmora {

class ProgramTextStore;

class ViewPrompt : public QDialog {
public:
    // forget_answer runs when "Ask again after each run" forgets the kept
    // answer, at once.
    ViewPrompt(const ProgramTextStore& texts, std::function<void()> forget_answer, QWidget* parent = nullptr);

    // One of the three answers, and whether it is to be used after each run
    // without asking ("Don't ask again").
    struct Choice {
        ViewAnswer answer;
        bool keep;
    };

    // Asks. fits_viewer: whether the file fits the viewer (else "As HTML
    // code" is disabled, with too_large in its tool tip); answer_kept:
    // whether an answer is kept for the runs to come. None when the prompt
    // was closed by its frame.
    std::optional<Choice> ask(bool fits_viewer, const QString& too_large, bool answer_kept);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(ViewAnswer answer);

    const ProgramTextStore& texts_;
    std::function<void()> forget_answer_;
    bool fits_viewer_ = true;
    std::optional<ViewAnswer> answer_; // none until one is chosen

    QLabel* lblViewOptions = nullptr;
    QPushButton* cmdAsHTMLCode = nullptr;
    QPushButton* cmdInBrowser = nullptr;
    QPushButton* cmdNotNow = nullptr;
    // Checked when the answer chosen is to be used after each run without
    // asking.
    QCheckBox* chkDontAskAgain = nullptr;
    // Shown while an answer is kept: forgets it at once.
    QPushButton* cmdAskAgain = nullptr;
};

} // namespace velmora
