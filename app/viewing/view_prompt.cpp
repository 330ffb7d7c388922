/*
 * Runs one modal dialog again and again: ask sets it up for the file at hand and blocks in exec, a
 * click on an answer button goes through choose, which stores the answer and ends the dialog, and
 * ask then pairs that answer with the state of the check box. What depends on being shown, such as
 * the text, the default button and the height, is set in showEvent, which runs inside exec. The
 * result is read from answer_, not from what exec returns.
 */
#include "viewing/view_prompt.h"

#include "common/program_text_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace velmora {

ViewPrompt::ViewPrompt(const ProgramTextStore& texts, std::function<void()> forget_answer, QWidget* parent)
    : QDialog(parent), texts_(texts), forget_answer_(std::move(forget_answer))
{
    setObjectName("frmHowToView");
    setWindowTitle("How to view output file?");
    lblViewOptions = new QLabel;
    lblViewOptions->setObjectName("lblViewOptions");
    lblViewOptions->setTextFormat(Qt::PlainText);
    lblViewOptions->setWordWrap(true);
    auto* how = new QLabel("How do you wish to view the output file?");
    how->setObjectName("lblHowToView");
    cmdAsHTMLCode = new QPushButton("As &HTML code");
    cmdAsHTMLCode->setObjectName("cmdAsHTMLCode");
    cmdInBrowser = new QPushButton("In &web browser");
    cmdInBrowser->setObjectName("cmdInBrowser");
    cmdNotNow = new QPushButton("&Don't view now");
    cmdNotNow->setObjectName("cmdNotNow");
    chkDontAskAgain = new QCheckBox("Don't ask again (&use this answer)");
    chkDontAskAgain->setObjectName("chkDontAskAgain");
    chkDontAskAgain->setToolTip("Use the answer you choose now after each run. The View output file button "
                                "still asks, and can change the answer.");
    cmdAskAgain = new QPushButton("&Ask again after each run");
    cmdAskAgain->setObjectName("cmdAskAgain");

    // The widgets are made without a parent; adding them to this layout makes them children of the
    // dialog, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblViewOptions);
    layout->addWidget(how);
    for (QPushButton* button : {cmdAsHTMLCode, cmdInBrowser, cmdNotNow}) layout->addWidget(button);
    layout->addSpacing(6);
    layout->addWidget(chkDontAskAgain);
    layout->addWidget(cmdAskAgain);
    setFixedWidth(420);

    connect(cmdAsHTMLCode, &QPushButton::clicked, this, [this] { choose(ViewAnswer::as_html_code); });
    connect(cmdInBrowser, &QPushButton::clicked, this, [this] { choose(ViewAnswer::in_browser); });
    connect(cmdNotNow, &QPushButton::clicked, this, [this] { choose(ViewAnswer::not_now); });
    connect(cmdAskAgain, &QPushButton::clicked, this, [this] {
        // Cleared as well, so the answer chosen next is not kept again unless the user ticks the
        // box anew. The dialog stays open.
        chkDontAskAgain->setChecked(false);
        cmdAskAgain->hide();
        if (forget_answer_) forget_answer_();
    });
}

std::optional<ViewPrompt::Choice> ViewPrompt::ask(bool fits_viewer, const QString& too_large, bool answer_kept)
{
    // Stored in a member because showEvent needs it and takes no such argument.
    fits_viewer_ = fits_viewer;
    cmdAsHTMLCode->setEnabled(fits_viewer);
    cmdAsHTMLCode->setToolTip(fits_viewer ? QString() : too_large);
    chkDontAskAgain->setChecked(answer_kept);
    cmdAskAgain->setVisible(answer_kept);
    // Without this, closing the prompt by its frame would return the answer of the previous time.
    answer_.reset();
    exec();
    // Closed by its frame: no viewing, and the kept answer stays.
    if (!answer_) return std::nullopt;
    return Choice{*answer_, chkDontAskAgain->isChecked()};
}

// The answer is stored before the dialog ends. Not viewing ends it by reject, yet still counts as
// an answer, since ask looks only at answer_.
void ViewPrompt::choose(ViewAnswer answer)
{
    answer_ = answer;
    if (answer == ViewAnswer::not_now)
        reject();
    else
        QDialog::accept();
}

void ViewPrompt::showEvent(QShowEvent* event)
{
    cmdInBrowser->setEnabled(true);
    lblViewOptions->setText(texts_.text(19, true));
    // Enter chooses the code view, or the browser when the file is too large
    // for the viewer.
    QPushButton* first = fits_viewer_ ? cmdAsHTMLCode : cmdInBrowser;
    first->setDefault(true);
    // The explanation's length decides the prompt's height.
    layout()->activate();
    resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
    QDialog::showEvent(event);
    first->setFocus();
}

} // namespace velmora
