// frmHowToView: asks how a new output file is to be viewed.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmora {

class ProgramTextStore;

class ViewPrompt : public QDialog {
public:
    ViewPrompt(const ProgramTextStore& texts, QWidget* parent = nullptr);

    bool blnAccept = false;
    bool blnInBrowser = false;

    QLabel* lblViewOptions = nullptr;
    QPushButton* cmdAsHTMLCode = nullptr;
    QPushButton* cmdInBrowser = nullptr;
    QPushButton* cmdNotNow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ProgramTextStore& texts_;
};

} // namespace velmora
