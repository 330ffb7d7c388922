// The colour controls of the main window's four colour sets.
#include "main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace velmora {

void MainWindow::UseSpecifiedColorsClicked(int c)
{
    const bool on = chkUseSpecifiedColors[c]->isChecked() && chkUseSpecifiedColors[c]->isEnabled();
    cmdSpecifyColors[c]->setEnabled(on);
    if (c < 3)
        for (QLabel* label : {lblTextColor[c], lblTextHex[c], lblBackgroundColor[c], lblBackgroundHex[c]})
            label->setEnabled(on);
    ResetResult(-1);
}

} // namespace velmora
