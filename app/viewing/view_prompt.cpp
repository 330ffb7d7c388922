#include "viewing/view_prompt.h"

#include "shell/program_text_store.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

ViewPrompt::ViewPrompt(const ProgramTextStore& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName("frmHowToView");
    setWindowTitle("How to view output file?");
    lblViewOptions = new QLabel;
    lblViewOptions->setObjectName("lblViewOptions");
    lblViewOptions->setTextFormat(Qt::PlainText);
    lblViewOptions->setWordWrap(true);
    auto* how = new QLabel("How do you wish to view the output file?");
    how->setObjectName("lblHowToView");
    cmdAsHTMLCode = new QPushButton("As HTML code");
    cmdAsHTMLCode->setObjectName("cmdAsHTMLCode");
    cmdInBrowser = new QPushButton("In web browser");
    cmdInBrowser->setObjectName("cmdInBrowser");
    cmdNotNow = new QPushButton("Don't view now");
    cmdNotNow->setObjectName("cmdNotNow");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblViewOptions);
    layout->addWidget(how);
    for (QPushButton* button : {cmdAsHTMLCode, cmdInBrowser, cmdNotNow}) layout->addWidget(button);
    setFixedWidth(420);

    connect(cmdAsHTMLCode, &QPushButton::clicked, this, [this] {
        blnAccept = true;
        blnInBrowser = false;
        accept();
    });
    connect(cmdInBrowser, &QPushButton::clicked, this, [this] {
        blnAccept = true;
        blnInBrowser = true;
        accept();
    });
    connect(cmdNotNow, &QPushButton::clicked, this, [this] { reject(); });
    // "Don't view now", and closing the prompt by its frame: no viewing.
    connect(this, &QDialog::rejected, this, [this] { blnAccept = false; });
}

void ViewPrompt::showEvent(QShowEvent* event)
{
    cmdInBrowser->setEnabled(true);
    lblViewOptions->setText(texts_.text(19, true));
    cmdAsHTMLCode->setDefault(true);
    // The explanation's length decides the prompt's height.
    layout()->activate();
    resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
    QDialog::showEvent(event);
    cmdAsHTMLCode->setFocus();
}

} // namespace velmora
