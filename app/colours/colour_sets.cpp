/*
 * Keeps a text and a background colour for each colour set and builds the controls that switch
 * them on and edit them. A click on a check box, set_choice and allow_choice all end in
 * use_colours_clicked, which brings button, labels and sample into line with the box. A click on a
 * button runs the shared dialog and stores an accepted answer. Both paths finish by reporting
 * through the changed callback. make_controls has to run for a set before its choice is read or
 * set, since those methods go straight to the set's check box.
 */
#include "colours/colour_sets.h"

#include "colours/colour_sample.h"
#include "colours/specify_colors_dialog.h"
#include "common/control_names.h"
#include "text/colour_values.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

const char* what_this_is(ColourSet set)
{
    switch (set) {
    case ColourSet::data_to_table: return "Data to Table: table colors";
    case ColourSet::html_template: return "HTML template: page colors";
    case ColourSet::text_to_html: return "Text to HTML: page colors";
    case ColourSet::table_creator: return "Table Creator: table colors";
    }
    return "";
}

bool is_page_set(ColourSet set) { return set == ColourSet::html_template || set == ColourSet::text_to_html; }

// The sets whose colour texts are shown beside their buttons.
bool shows_colour_texts(ColourSet set) { return set != ColourSet::table_creator; }

// A colour value holds red in its lowest byte while the text puts red first, so 255 gives
// "#FF0000".
QString hex_text(int colour) { return QString::fromStdString(ColorToHexText(colour)); }

// The colours a page gets from the converter when it is given none.
constexpr const char* page_text_default = "#000000";
constexpr const char* page_background_default = "#E0FFFF";

} // namespace

ColourSets::ColourSets(QWidget* window) : window_(window)
{
    // Just the colours can be set here: reset also works on the check boxes, which do not exist
    // before make_controls.
    lngTextColors.fill(0);
    lngBackgroundColors.fill(0xFFFFFF);
}

QWidget* ColourSets::make_controls(ColourSet set)
{
    Controls& c = controls_[set];
    // The box starts without a parent, and the caller places it. Controls added to its layout
    // become its children and are deleted with it.
    auto* box = new QGroupBox(is_page_set(set) ? "Page colors" : "Table colors");
    auto* layout = new QHBoxLayout(box);
    c.chkUseSpecifiedColors =
        named(new QCheckBox(set == ColourSet::table_creator ? "&Use specified table colors"
                                                            : "&Use specified colors for text and background"),
              "chkUseSpecifiedColors", set);
    c.cmdSpecifyColors = named(new QPushButton(is_page_set(set) ? "Specify pa&ge colors" : "Specif&y table colors"),
                               "cmdSpecifyColors", set);
    layout->addWidget(c.chkUseSpecifiedColors);
    layout->addWidget(c.cmdSpecifyColors);
    if (shows_colour_texts(set)) {
        c.lblTextColor = named(new QLabel("Text color:"), "lblTextColor", set);
        c.lblTextHex = named(new QLabel, "lblTextHex", set);
        c.lblBackgroundColor = named(new QLabel("Background color:"), "lblBackgroundColor", set);
        c.lblBackgroundHex = named(new QLabel, "lblBackgroundHex", set);
        layout->addSpacing(12);
        // Room for the widest colour text.
        for (QLabel* hex : {c.lblTextHex, c.lblBackgroundHex}) {
            hex->setTextFormat(Qt::PlainText);
            hex->setMinimumWidth(hex->fontMetrics().horizontalAdvance("#WWWWWW"));
        }
        for (QLabel* label : {c.lblTextColor, c.lblTextHex, c.lblBackgroundColor, c.lblBackgroundHex})
            layout->addWidget(label);
    }
    if (set == ColourSet::data_to_table) {
        picSample = named(new ColourSample, "picSample");
        picSample->setFixedSize(150, 24);
        // The sample's room is kept while it is hidden, so the window does
        // not change its size when it appears.
        QSizePolicy keep_room = picSample->sizePolicy();
        keep_room.setRetainSizeWhenHidden(true);
        picSample->setSizePolicy(keep_room);
        picSample->hide();
        layout->addWidget(picSample);
    }
    layout->addStretch(1);

    // clicked comes from a user's click but not from setChecked, which is why set_choice calls
    // use_colours_clicked itself. The lambdas hold this, so the ColourSets object must live as
    // long as the box can be clicked.
    QObject::connect(c.chkUseSpecifiedColors, &QCheckBox::clicked, box, [this, set] { use_colours_clicked(set); });
    QObject::connect(c.cmdSpecifyColors, &QPushButton::clicked, box, [this, set] { specify_colours_clicked(set); });
    return box;
}

void ColourSets::reset()
{
    // Each set goes through set_choice, so changed runs once per set during a reset, and all sets
    // need their controls by then.
    for (const ColourSet set : all_colour_sets) set_choice(set, ColourChoice{});
}

ColourChoice ColourSets::choice(ColourSet set) const
{
    return {controls_[set].chkUseSpecifiedColors->isChecked(), lngTextColors[set], lngBackgroundColors[set]};
}

void ColourSets::set_choice(ColourSet set, const ColourChoice& choice)
{
    // The colours go in before use_colours_clicked, which shows them and then runs changed; a
    // listener therefore already reads the new choice.
    lngTextColors[set] = choice.text;
    lngBackgroundColors[set] = choice.background;
    show_colour_texts(set);
    controls_[set].chkUseSpecifiedColors->setChecked(choice.use);
    use_colours_clicked(set);
}

std::pair<QByteArray, QByteArray> ColourSets::colour_texts(ColourSet set) const
{
    if (!controls_[set].chkUseSpecifiedColors->isChecked()) return {};
    return {hex_text(lngTextColors[set]).toLatin1(), hex_text(lngBackgroundColors[set]).toLatin1()};
}

void ColourSets::allow_choice(ColourSet set, bool allowed)
{
    // Disabling leaves the check mark and the colours alone, so allowing the choice again brings
    // the former one back into use.
    controls_[set].chkUseSpecifiedColors->setEnabled(allowed);
    use_colours_clicked(set);
}

SpecifyColorsDialog& ColourSets::chooser()
{
    // window_ is the parent and deletes the dialog. Later calls return the same object, so its
    // contents must be set before each showing.
    if (frmSpecifyColors == nullptr) frmSpecifyColors = new SpecifyColorsDialog(window_);
    return *frmSpecifyColors;
}

void ColourSets::use_colours_clicked(ColourSet set)
{
    const Controls& c = controls_[set];
    const bool on = c.chkUseSpecifiedColors->isChecked() && c.chkUseSpecifiedColors->isEnabled();
    show_colour_texts(set);
    c.cmdSpecifyColors->setEnabled(on);
    // The Table Creator's label pointers stay null, so its set must not get to this loop.
    if (shows_colour_texts(set))
        for (QLabel* label : {c.lblTextColor, c.lblTextHex, c.lblBackgroundColor, c.lblBackgroundHex})
            label->setEnabled(on);
    if (set == ColourSet::data_to_table) {
        if (on)
            DrawColorSample();
        else
            picSample->hide();
    }
    report_change();
}

void ColourSets::specify_colours_clicked(ColourSet set)
{
    SpecifyColorsDialog& dialog = chooser();
    dialog.show_colours({what_this_is(set), lngTextColors[set], lngBackgroundColors[set]});
    // 700 twips below the window's top, its right edge 100 twips inside.
    dialog.adjustSize();
    // 47 and 7 are the twips at 15 to a pixel, rounded. With the window's right edge at 1000 and a
    // dialog 400 wide, the left edge is 1000 - 7 - 400 = 593.
    const QRect frame = window_->frameGeometry();
    dialog.move(frame.right() - 7 - dialog.frameGeometry().width(), frame.top() + 47);
    dialog.exec();
    if (const ColourAnswer answer = dialog.answer(); answer.blnAccepted) {
        lngTextColors[set] = answer.lngTextColor;
        lngBackgroundColors[set] = answer.lngBackgroundColor;
        show_colour_texts(set);
        if (set == ColourSet::data_to_table) DrawColorSample();
        // Runs once the new colours are stored, so the callback can read them through choice.
        if (colours_chosen) colours_chosen(set);
    }
    // Reached after a cancel too, so a run of changed does not prove that a colour differs.
    report_change();
}

void ColourSets::DrawColorSample()
{
    picSample->show();
    picSample->draw(lngTextColors[ColourSet::data_to_table], lngBackgroundColors[ColourSet::data_to_table],
                    {{" Sample 123 ... "}});
}

void ColourSets::show_colour_texts(ColourSet set)
{
    if (!shows_colour_texts(set)) return;
    const Controls& c = controls_[set];
    const auto show = [&c](const QString& text, const QString& background, const QString& why) {
        c.lblTextHex->setText(text);
        c.lblBackgroundHex->setText(background);
        for (QLabel* hex : {c.lblTextHex, c.lblBackgroundHex}) hex->setToolTip(why);
    };
    // The order of the tests matters. A table set that is off is settled before the test for a
    // disabled box, so the header's text can appear for page sets alone, and the page defaults
    // remain for a page set whose box is enabled but not checked.
    if (c.chkUseSpecifiedColors->isChecked() && c.chkUseSpecifiedColors->isEnabled())
        show(hex_text(lngTextColors[set]), hex_text(lngBackgroundColors[set]), {});
    else if (!is_page_set(set))
        show("page's", "page's", "Without colors of its own the table takes those of the page it is in.");
    else if (!c.chkUseSpecifiedColors->isEnabled())
        show("header's", "header's", "A page with a custom header takes the colors the header gives it.");
    else
        show(page_text_default, page_background_default, "The colors the page gets without colors of its own.");
}

void ColourSets::report_change()
{
    if (changed) changed();
}

} // namespace velmora
