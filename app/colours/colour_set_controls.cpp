// The colour controls of the main window's four colour sets.
#include "shell/main_window.h"

#include "colours/colour_sample.h"
#include "colours/specify_colors_dialog.h"
#include "tablecreator/table_creator.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

// c must be 0 to 3, in the order of the captions; the same index picks the check box, button and
// colours of a set.
const char* what_this_is(int c)
{
    static const char* const captions[] = {"Data to Table: table colors", "HTML template: page colors",
                                           "Text to HTML: page colors", "Table Creator: table colors"};
    return captions[c];
}

} // namespace

void MainWindow::UseSpecifiedColorsClicked(int c)
{
    // A box that is checked but disabled counts as off, so the button and labels go grey while the
    // check mark stays.
    const bool on = chkUseSpecifiedColors[c]->isChecked() && chkUseSpecifiedColors[c]->isEnabled();
    cmdSpecifyColors[c]->setEnabled(on);
    // Sets 0 to 2 reach the label arrays; set 3 is passed over here and after the dialog.
    if (c < 3)
        for (QLabel* label : {lblTextColor[c], lblTextHex[c], lblBackgroundColor[c], lblBackgroundHex[c]})
            label->setEnabled(on);
    if (c == 0) {
        if (on)
            DrawColorSample();
        else
            picSample->hide();
    }
    ResetResult(-1);
}

void MainWindow::SpecifyColorsClicked(int c)
{
    if (frmSpecifyColors == nullptr) frmSpecifyColors = new SpecifyColorsDialog(this);
    SpecifyColorsDialog& dialog = *frmSpecifyColors;
    dialog.lngTextColor = lngTextColors[c];
    dialog.lngBackgroundColor = lngBackgroundColors[c];
    dialog.lblWhatThisIs->setText(what_this_is(c));
    // 700 twips below the window's top, its right edge 100 twips inside.
    dialog.adjustSize();
    // At 15 twips to a pixel, 700 twips come to about 47 pixels and 100 to about 7. The dialog's
    // width is read here, so adjustSize has to come first.
    const QRect frame = frameGeometry();
    dialog.move(frame.right() - 7 - dialog.frameGeometry().width(), frame.top() + 47);
    dialog.exec();
    // After a cancel the stored colours, the texts and the sample stay as they were.
    if (dialog.blnAccepted) {
        lngTextColors[c] = dialog.lngTextColor;
        lngBackgroundColors[c] = dialog.lngBackgroundColor;
        if (c < 3) {
            lblTextHex[c]->setText(dialog.lblHexColor[0]->text());
            lblBackgroundHex[c]->setText(dialog.lblHexColor[1]->text());
        }
        if (c == 0) DrawColorSample();
        if (c == 3) table_creator->DrawTable();
    }
    ResetResult(-1);
}

void MainWindow::DrawColorSample()
{
    picSample->show();
    picSample->draw(lngTextColors[0], lngBackgroundColors[0], {{" Sample 123 ... "}});
}

} // namespace velmora
