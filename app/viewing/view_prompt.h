// frmHowToView: asks how a new output file is to be viewed, and can keep the
// answer for the runs to come.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velmora {

class ProgramTextStore;

class ViewPrompt : public QDialog {
public:
    ViewPrompt(const ProgramTextStore& texts, QWidget* parent = nullptr);

    // Before it is shown: whether the file fits the viewer (else "As HTML
    // code" is disabled, with why in its tool tip), and whether an answer is
    // kept for the runs to come.
    void prepare(bool fits_viewer, const QString& too_large, bool answer_kept);

    bool blnAccept = false;
    bool blnInBrowser = false;
    // Whether one of the three answers was chosen (not the window's frame).
    bool answered = false;

    QLabel* lblViewOptions = nullptr;
    QPushButton* cmdAsHTMLCode = nullptr;
    QPushButton* cmdInBrowser = nullptr;
    QPushButton* cmdNotNow = nullptr;
    // Checked when the answer chosen is to be used after each run without
    // asking.
    QCheckBox* chkDontAskAgain = nullptr;
    // Shown while an answer is kept: forgets it at once.
    QPushButton* cmdAskAgain = nullptr;

    // Runs when cmdAskAgain forgets the kept answer.
    std::function<void()> forget_answer;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(bool accept, bool in_browser);

    const ProgramTextStore& texts_;
    bool fits_viewer_ = true;
};

} // namespace velmora
