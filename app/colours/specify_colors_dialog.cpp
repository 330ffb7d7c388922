/*
 * Lets the user mix a text and a background colour from red, green and blue parts, each held by
 * both a scroll bar and a text box. A change in either control is carried to its partner, then the
 * row's colour value is composed from the scroll bars, and the hex label and font samples are
 * redrawn. The two handlers call each other through Qt's signals and come to rest because each
 * writes to its partner only when the numbers differ. blnReady holds them back while showEvent
 * fills the controls. The caller stores the colours with show_colours, runs exec and then reads
 * answer.
 */
#include "colours/specify_colors_dialog.h"

#include "colours/colour_sample.h"
#include "common/dialog_keys.h"
#include "platform/platform.h"
#include "platform/text_trim.h"
#include "text/colour_values.h"
#include "text/number_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The numbers follow the order of the Part values, which text_box_changed casts to int for its
// message.
const char* part_name(int part) { return part == 0 ? "red" : part == 1 ? "green" : "blue"; }

} // namespace

SpecifyColorsDialog::SpecifyColorsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmSpecifyColors");
    setWindowTitle("Specify colors");
    lblWhatThisIs = new QLabel;
    lblWhatThisIs->setObjectName("lblWhatThisIs");
    lblWhatThisIs->setTextFormat(Qt::PlainText);
    QFont bold = lblWhatThisIs->font();
    bold.setBold(true);
    lblWhatThisIs->setFont(bold);

    auto* grid = new QGridLayout;
    const char* headings[] = {"Red", "Green", "Blue"};
    // Column 0 holds the row captions. Each part takes two columns, its box at 1 + 2 x part and
    // its scroll bar next to it: green, part 1, has columns 3 and 4, under a heading that spans
    // both. Columns 7 and 8 are left for the hex label and the button.
    for (int part = 0; part < 3; ++part)
        grid->addWidget(new QLabel(headings[part]), 0, 1 + 2 * part, 1, 2, Qt::AlignCenter);
    for (int row = 0; row < 2; ++row) {
        grid->addWidget(new QLabel(row == 0 ? "Text color:" : "Background color:"), 1 + row, 0);
        std::array<QScrollBar*, 3> bars{};
        std::array<QLineEdit*, 3> boxes{};
        for (int part = 0; part < 3; ++part) {
            const QString names[] = {"Red", "Green", "Blue"};
            auto* scroll = new QScrollBar(Qt::Vertical);
            scroll->setObjectName("vsb" + names[part] + "_" + QString::number(row));
            // 255 at the top: the upper arrow adds 5, the lower one takes 5.
            scroll->setRange(0, 255);
            scroll->setSingleStep(5);
            scroll->setPageStep(5);
            scroll->setInvertedAppearance(true);
            scroll->setInvertedControls(false);
            // With 255 drawn at the top, the arrows still step towards the
            // ends they point away from; turn their steps round.
            connect(scroll, &QScrollBar::actionTriggered, scroll, [scroll](int action) {
                // actionTriggered arrives after Qt has moved the slider position but before
                // value() follows, so value() is still the old number and the position set here
                // wins. From 100, a Sub step that would give 95 gives 105 instead; from 253 it
                // stops at 255.
                if (action == QAbstractSlider::SliderSingleStepSub)
                    scroll->setSliderPosition(std::min(scroll->value() + scroll->singleStep(), scroll->maximum()));
                else if (action == QAbstractSlider::SliderSingleStepAdd)
                    scroll->setSliderPosition(std::max(scroll->value() - scroll->singleStep(), scroll->minimum()));
            });
            scroll->setFixedHeight(36);
            auto* text = new QLineEdit;
            text->setObjectName("txb" + names[part] + "_" + QString::number(row));
            text->setFixedWidth(48);
            grid->addWidget(text, 1 + row, 1 + 2 * part);
            grid->addWidget(scroll, 1 + row, 2 + 2 * part);
            bars[part] = scroll;
            boxes[part] = text;
        }
        vsbRed[row] = bars[0];
        vsbGreen[row] = bars[1];
        vsbBlue[row] = bars[2];
        txbRed[row] = boxes[0];
        txbGreen[row] = boxes[1];
        txbBlue[row] = boxes[2];
        lblHexColor[row] = new QLabel;
        lblHexColor[row]->setObjectName("lblHexColor_" + QString::number(row));
        lblHexColor[row]->setTextFormat(Qt::PlainText);
        // Room for the widest colour text, so the dialog keeps its size.
        lblHexColor[row]->setMinimumWidth(lblHexColor[row]->fontMetrics().horizontalAdvance("#WWWWWW"));
        grid->addWidget(lblHexColor[row], 1 + row, 7);
        cmdMoreColors[row] = new QPushButton(row == 0 ? "&More colors..." : "M&ore colors...");
        cmdMoreColors[row]->setObjectName("cmdMoreColors_" + QString::number(row));
        cmdMoreColors[row]->setToolTip(row == 0 ? "Choose the text color from all colors."
                                                : "Choose the background color from all colors.");
        grid->addWidget(cmdMoreColors[row], 1 + row, 8);
    }

    pic123Testing = new ColourSample;
    pic123Testing->setObjectName("pic123Testing");
    pic123Testing->setMinimumSize(320, 90);
    pic123Testing->setFocusPolicy(Qt::StrongFocus);
    cmdAccept = new QPushButton("&Accept");
    cmdAccept->setObjectName("cmdAccept");
    cmdCancel = new QPushButton("&Cancel");
    cmdCancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWhatThisIs);
    layout->addLayout(grid);
    layout->addWidget(pic123Testing);
    layout->addLayout(buttons);

    // bar and box read the arrays filled by the loop above, so these connections have to come
    // after it.
    for (int row = 0; row < 2; ++row) {
        for (const Part part : {Part::red, Part::green, Part::blue}) {
            connect(bar(part, row), &QScrollBar::valueChanged, this,
                    [this, part, row] { scroll_bar_moved(part, row); });
            connect(box(part, row), &QLineEdit::textChanged, this, [this, part, row] { text_box_changed(part, row); });
            // Enter in a text box moves the focus to Accept instead of pressing it; a second Enter
            // is needed to close the dialog.
            connect(box(part, row), &QLineEdit::returnPressed, this, [this] { cmdAccept->setFocus(); });
        }
        connect(cmdMoreColors[row], &QPushButton::clicked, this, [this, row] { more_colours(row); });
    }
    connect(cmdAccept, &QPushButton::clicked, this, [this] {
        blnAccepted = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // The rejected signal covers Cancel, Escape and the window's close button alike, so
    // blnAccepted is cleared in one place.
    connect(this, &QDialog::rejected, this, [this] { blnAccepted = false; });
}

void SpecifyColorsDialog::show_colours(const ColourQuestion& question)
{
    // Stores the question and leaves the bars and boxes alone; showEvent fills those from the
    // stored colours. Call this before exec, because the dialog is used again and would otherwise
    // start from the colours of its last use.
    lblWhatThisIs->setText(question.what_this_is);
    lngTextColor = question.lngTextColor;
    lngBackgroundColor = question.lngBackgroundColor;
    blnAccepted = false;
}

ColourAnswer SpecifyColorsDialog::answer() const { return {blnAccepted, lngTextColor, lngBackgroundColor}; }

QScrollBar* SpecifyColorsDialog::bar(Part part, int row) const
{
    return part == Part::red ? vsbRed[row] : part == Part::green ? vsbGreen[row] : vsbBlue[row];
}

QLineEdit* SpecifyColorsDialog::box(Part part, int row) const
{
    return part == Part::red ? txbRed[row] : part == Part::green ? txbGreen[row] : txbBlue[row];
}

void SpecifyColorsDialog::keyPressEvent(QKeyEvent* event)
{
    if (!stop_enter_key(event)) QDialog::keyPressEvent(event);
}

void SpecifyColorsDialog::showEvent(QShowEvent* event)
{
    // Setting a bar or a box fires the change handlers. Were they active here, they would store
    // colours composed of some new parts and some left from the last showing. The labels are
    // therefore updated by hand below, and blnReady goes back on once both rows are filled.
    blnReady = false;
    for (int row = 0; row < 2; ++row) {
        const int colour = row == 0 ? lngTextColor : lngBackgroundColor;
        for (const auto& [part, value] :
             {std::pair{Part::blue, BlueOf(colour)}, {Part::green, GreenOf(colour)}, {Part::red, RedOf(colour)}}) {
            bar(part, row)->setValue(value);
            box(part, row)->setText(QString::number(value));
        }
    }
    UpdateHexLabel(0);
    UpdateHexLabel(1);
    DrawFontSamples();
    blnAccepted = false;
    blnReady = true;
    QDialog::showEvent(event);
    pic123Testing->setFocus();
}

void SpecifyColorsDialog::scroll_bar_moved(Part part, int row)
{
    if (blnReady) {
        QScrollBar* scroll = bar(part, row);
        QLineEdit* text = box(part, row);
        // Comparing numbers instead of texts leaves the box as typed when it already reads as the
        // bar's value, and it ends the exchange: typing 40 sets the bar to 40, this handler runs,
        // finds 40 in the box and does not write back.
        if (number_read_from(text->text().toStdString()) != scroll->value())
            text->setText(QString::number(scroll->value()));
        UpdateColorValue(row);
        UpdateHexLabel(row);
        DrawFontSamples();
    }
}

void SpecifyColorsDialog::text_box_changed(Part part, int row)
{
    if (!blnReady) return;
    QLineEdit* text = box(part, row);
    const QString trimmed = trim_spaces(text->text());
    // setText runs this handler again, nested, for the trimmed text. That inner run finds nothing
    // left to trim, and the outer one then carries on with the same text.
    if (trimmed != text->text()) text->setText(trimmed);
    if (!IsValidComponentText(text->text().toStdString())) {
        platform().message(this, QString("Invalid entry for %1 value.").arg(part_name(static_cast<int>(part))), "Error",
                           MessageIcon::none, MessageButtons::ok);
        // A rejected entry falls back to the part's value in the default colours: 0 for black
        // text, 255 for a white background. The number is read from the box again below, so it is
        // the replacement that reaches the scroll bar.
        text->setText(row == 0 ? "0" : "255");
    }
    const int value = static_cast<int>(number_read_from(text->text().toStdString()));
    if (value != bar(part, row)->value()) bar(part, row)->setValue(value);
    UpdateColorValue(row);
    UpdateHexLabel(row);
    DrawFontSamples();
}

void SpecifyColorsDialog::more_colours(int row)
{
    const int colour = row == 0 ? lngTextColor : lngBackgroundColor;
    const QColor chosen = platform().choose_colour(this, row == 0 ? "Text color" : "Background color",
                                                   QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    // An invalid colour stands for no choice and leaves the row as it is. Otherwise the colour
    // changes in up to three steps: from black to 10, 20, 30 it passes through 10, 0, 0 and 10,
    // 20, 0, with the samples redrawn on the way.
    if (chosen.isValid()) {
        // As if typed: each box moves its scroll bar and the colour follows.
        box(Part::red, row)->setText(QString::number(chosen.red()));
        box(Part::green, row)->setText(QString::number(chosen.green()));
        box(Part::blue, row)->setText(QString::number(chosen.blue()));
    }
    cmdAccept->setFocus();
}

void SpecifyColorsDialog::UpdateColorValue(int row)
{
    // The scroll bars are the source, not the boxes, so each part is within their range of 0 to
    // 255. Red 255, green 128 and blue 0 give 255 + 256 x 128 = 33023.
    const int colour = ComposeColor(vsbRed[row]->value(), vsbGreen[row]->value(), vsbBlue[row]->value());
    (row == 0 ? lngTextColor : lngBackgroundColor) = colour;
}

void SpecifyColorsDialog::UpdateHexLabel(int row)
{
    lblHexColor[row]->setText(
        QString::fromStdString(HexColorText(vsbRed[row]->value(), vsbGreen[row]->value(), vsbBlue[row]->value())));
}

void SpecifyColorsDialog::DrawFontSamples()
{
    // Draws from the stored colours, so after a change UpdateColorValue has to run first.
    pic123Testing->draw(lngTextColor, lngBackgroundColor,
                        {{"MS Sans Serif, 10 point, regular.", false, false},
                         {"MS Sans Serif, 10 point, bold.", true, false},
                         {"MS Sans Serif, 10 point, italic.", false, true},
                         {"MS Sans Serif, 10 point, bold italic.", true, true}});
}

} // namespace velmora
