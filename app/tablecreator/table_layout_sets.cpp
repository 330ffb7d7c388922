// The table layout sets of Data to Table (0) and Table Creator (1): width,
// border, cell padding and cell spacing, set in the table properties dialog.
#include "shell/main_window.h"

#include "text/number_text.h"
#include "tablecreator/specify_border_dialog.h"

#include <QLineEdit>
#include <QRadioButton>

namespace velmora {

namespace {

QString shown(int value) { return value == -1 ? QString() : QString::number(value); }

int stored(const QLineEdit* box)
{
    if (box->text().isEmpty()) return -1;
    return static_cast<int>(rounded_half_to_even(number_read_from(box->text().toStdString())));
}

} // namespace

void MainWindow::SpecifyTableProperties(int s)
{
    if (frmSpecifyBorderEtc == nullptr) frmSpecifyBorderEtc = new SpecifyBorderDialog(this);
    SpecifyBorderDialog& dialog = *frmSpecifyBorderEtc;
    dialog.txbWidth->setText(shown(intTableWidth[s]));
    dialog.txbBorder->setText(shown(intTableBorder[s]));
    dialog.txbCellPadding->setText(shown(intTableCellPadding[s]));
    dialog.txbCellSpacing->setText(shown(intTableCellSpacing[s]));
    (intTableWidthInPixels[s] != 0 ? dialog.optPixels : dialog.optPercent)->setChecked(true);
    dialog.blnAccepted = false;
    dialog.exec();
    if (!dialog.blnAccepted) {
        FocusTabStrip();
        return;
    }
    intTableWidth[s] = stored(dialog.txbWidth);
    intTableBorder[s] = stored(dialog.txbBorder);
    intTableCellPadding[s] = stored(dialog.txbCellPadding);
    intTableCellSpacing[s] = stored(dialog.txbCellSpacing);
    intTableWidthInPixels[s] = dialog.optPercent->isChecked() ? 0 : 1;
    ResetResult(-1);
}

} // namespace velmora
