// frmSpecifyBorderEtc: the modal dialog for a table's width, border, cell
// padding and cell spacing. show_layout fills it, exec() shows it, and
// answer() tells what it ended with.
#pragma once

#include "table/table_options.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

// The layout typed, to be used only when blnAccepted.
struct BorderAnswer {
    bool blnAccepted = false;
    TableLayout layout;
};

class SpecifyBorderDialog : public QDialog {
public:
    explicit SpecifyBorderDialog(QWidget* parent = nullptr);

    void show_layout(const TableLayout& layout);
    BorderAnswer answer() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void accept_clicked();

    bool blnAccepted = false;

    QLineEdit* txbWidth = nullptr;
    QRadioButton* optPercent = nullptr;
    QRadioButton* optPixels = nullptr;
    QLineEdit* txbBorder = nullptr;
    QLineEdit* txbCellPadding = nullptr;
    QLineEdit* txbCellSpacing = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace velmora
