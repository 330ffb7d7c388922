/*
 * Lets the user type a table's width, border, cell padding and cell spacing, and accepts them only
 * when each filled box is within its range. Call show_layout before each run: it fills the boxes
 * and withdraws an earlier acceptance. accept_clicked trims and checks the texts and sets
 * blnAccepted just before it closes the dialog. answer converts the box texts anew at each call,
 * so no parsed values are kept between.
 */
#include "tablecreator/specify_border_dialog.h"

#include "common/dialog_keys.h"
#include "platform/platform.h"
#include "platform/text_trim.h"
#include "tablecreator/dialog_controls.h"
#include "text/number_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

QLineEdit* number_box(const char* name, int max_length)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(max_length);
    box->setFixedWidth(64);
    return box;
}

} // namespace

SpecifyBorderDialog::SpecifyBorderDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmSpecifyBorderEtc");
    setWindowTitle("Specify width, border, cell padding and spacing");
    // Four characters leave room for the largest width, 1000 pixels; three are enough for 100, the
    // limit of the other boxes.
    txbWidth = number_box("txbWidth", 4);
    txbBorder = number_box("txbBorder", 3);
    txbCellPadding = number_box("txbCellPadding", 3);
    txbCellSpacing = number_box("txbCellSpacing", 3);
    optPercent = new QRadioButton("percent");
    optPercent->setObjectName("optPercent");
    optPixels = new QRadioButton("pixels");
    optPixels->setObjectName("optPixels");
    auto* unit = new QGroupBox;
    // Through this layout both radio buttons become children of the group box, and Qt keeps only
    // one of the radio buttons under one parent checked.
    auto* unit_layout = new QHBoxLayout(unit);
    unit_layout->addWidget(optPercent);
    unit_layout->addWidget(optPixels);

    auto* grid = new QGridLayout;
    const auto label = [](const char* text, const char* name) {
        auto* l = new QLabel(text);
        l->setObjectName(name);
        return l;
    };
    grid->addWidget(label("Table width", "lblTableWidth"), 0, 0);
    grid->addWidget(txbWidth, 0, 1);
    grid->addWidget(unit, 0, 2);
    grid->addWidget(label("Border (in pixels)", "lblBorder"), 1, 0);
    grid->addWidget(txbBorder, 1, 1);
    grid->addWidget(label("Cell padding (in pixels)", "lblCellPadding"), 2, 0);
    grid->addWidget(txbCellPadding, 2, 1);
    grid->addWidget(label("Cell spacing (in pixels)", "lblCellSpacing"), 3, 0);
    grid->addWidget(txbCellSpacing, 3, 1);

    cmdAccept = new QPushButton("&Accept");
    cmdAccept->setObjectName("cmdAccept");
    cmdCancel = new QPushButton("&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(label("Empty box = use browser default", "lblLeaveEmpty"));
    buttons->addStretch(1);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    for (QLineEdit* box : {txbWidth, txbBorder, txbCellPadding, txbCellSpacing})
        connect(box, &QLineEdit::returnPressed, this, [this] { cmdAccept->setFocus(); });
    // Accept is the default: Enter keeps what was typed. A unit chosen hands
    // the focus to it.
    cmdAccept->setDefault(true);
    for (QRadioButton* option : {optPercent, optPixels})
        connect(option, &QRadioButton::clicked, this, [this] { cmdAccept->setFocus(); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { accept_clicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Cancel, and closing the dialog by its frame, leave the values unchanged.
    connect(this, &QDialog::rejected, this, [this] { blnAccepted = false; });
}

// A setting that is not_specified appears as an empty box, which typed_setting later turns back
// into not_specified. Any unit other than 0 selects pixels.
void SpecifyBorderDialog::show_layout(const TableLayout& layout)
{
    txbWidth->setText(shown_setting(layout.width));
    txbBorder->setText(shown_setting(layout.border));
    txbCellPadding->setText(shown_setting(layout.cell_padding));
    txbCellSpacing->setText(shown_setting(layout.cell_spacing));
    (layout.width_in_pixels != 0 ? optPixels : optPercent)->setChecked(true);
    blnAccepted = false;
}

BorderAnswer SpecifyBorderDialog::answer() const
{
    // The layout is filled by position, so this order must match the members of TableLayout. With
    // "80" in percent, an empty border, "5" and an empty spacing it becomes 80, 0, not_specified,
    // 5, not_specified.
    return {blnAccepted,
            {typed_setting(txbWidth), optPercent->isChecked() ? 0 : 1, typed_setting(txbBorder),
             typed_setting(txbCellPadding), typed_setting(txbCellSpacing)}};
}

void SpecifyBorderDialog::keyPressEvent(QKeyEvent* event)
{
    // Only keys that stop_enter_key does not claim reach QDialog, whose handler clicks the default
    // button on Enter and rejects on Escape.
    if (!stop_enter_key(event)) QDialog::keyPressEvent(event);
}

void SpecifyBorderDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txbWidth->setFocus();
    // With the old width selected, the first digit typed replaces it.
    txbWidth->selectAll();
}

void SpecifyBorderDialog::accept_clicked()
{
    // Trimming comes first so that a box holding only spaces counts as empty, and answer later
    // reads the trimmed texts.
    for (QLineEdit* box : {txbWidth, txbBorder, txbCellPadding, txbCellSpacing}) box->setText(trim_spaces(box->text()));
    // The bounds apply to the number before rounding: a width of 4.6 percent is refused although
    // it would round to 5. An empty box is never outside.
    const auto outside = [](const QLineEdit* box, double low, double high) {
        if (box->text().isEmpty()) return false;
        const double value = number_read_from(box->text().toStdString());
        return value < low || value > high;
    };
    QString refusal;
    if (optPercent->isChecked() && outside(txbWidth, 5, 100))
        refusal = " Width in percent must be in the range 5 through 100.";
    else if (!optPercent->isChecked() && outside(txbWidth, 50, 1000))
        refusal = " Width in pixels must be in the range 50 through 1000.";
    else if (outside(txbBorder, 0, 100))
        refusal = " Border in pixels must be in the range 0 through 100.";
    else if (outside(txbCellPadding, 0, 100))
        refusal = " Cellpadding in pixels must be in the range 0 through 100.";
    else if (outside(txbCellSpacing, 0, 100))
        refusal = " Cell spacing in pixels must be in the range 0 through 100.";
    // Only the first box that fails is reported. The dialog stays open with the texts as typed and
    // blnAccepted still false.
    if (!refusal.isEmpty()) {
        platform().message(this, refusal, "Inadmissible input", MessageIcon::none, MessageButtons::ok);
        return;
    }
    blnAccepted = true;
    accept();
}

} // namespace velmora
