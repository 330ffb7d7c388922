// frmSpecifyBorderEtc: the modal dialog for a table's width, border, cell
// padding and cell spacing.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class SpecifyBorderDialog : public QDialog {
public:
    explicit SpecifyBorderDialog(QWidget* parent = nullptr);

    bool blnAccepted = false;

    QLineEdit* txbWidth = nullptr;
    QRadioButton* optPercent = nullptr;
    QRadioButton* optPixels = nullptr;
    QLineEdit* txbBorder = nullptr;
    QLineEdit* txbCellPadding = nullptr;
    QLineEdit* txbCellSpacing = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void accept_clicked();
};

} // namespace velmora
