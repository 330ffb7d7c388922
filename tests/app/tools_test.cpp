// The colour dialog, the table properties dialog and the Code to HTML, Data
// to List and Data to Table tabs, driven from the main window.
#include "colours/colour_sample.h"
#include "colours/colour_sets.h"
#include "colours/specify_colors_dialog.h"
#include "controls.h"
#include "shell/main_window.h"
#include "tablecreator/specify_border_dialog.h"
#include "tablecreator/table_layout_sets.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using velmora::ColourSet;
using velmora::LayoutSet;
using velmora::MainWindow;
using velmora::SpecifyBorderDialog;
using velmora::SpecifyColorsDialog;
using velmora::TableLayout;
using velmora::Tool;
using velmora::test::control;
using velmora::test::input_field;
using velmora::test::output_field;
using velmora::test::result_line;
using velmora::test::run_button;
using velmora::test::show_tab;
using velmora::test::use_colours_box;

namespace {

// Runs action on the dialog named name once the opener's click has opened
// it; a dialog that action leaves open (a failed check returns early) is
// cancelled. Returns whether the dialog opened and action ran.
template <class Dialog>
bool with_dialog(MainWindow& w, const char* name, QPushButton* opener, const std::function<void(Dialog&)>& action)
{
    // The flag is shared because the timer's callback may outlive this call: if the click opens
    // nothing, the callback is still queued when the function returns, and a plain local would be
    // gone by the time it runs.
    auto ran = std::make_shared<bool>(false);
    // The callback must be queued before the click. The click does not return while the dialog is
    // open, so the zero timer fires inside the dialog's own event loop. With w as its context, the
    // callback is dropped if the window goes first.
    QTimer::singleShot(0, &w, [&w, name, action, ran] {
        // The dialog is looked up when the callback runs, not when it is queued, so one that the
        // click itself creates is found too.
        Dialog& dialog = *control<Dialog>(w, name);
        *ran = dialog.isVisible();
        action(dialog);
        // A failed QCOMPARE or QVERIFY inside action returns from action alone. Without this
        // reject the dialog's event loop would go on and the click below would never return.
        if (dialog.isVisible()) dialog.reject();
    });
    // By the time this returns the dialog is closed, so callers can check the window's state
    // straight after the call.
    QTest::mouseClick(opener, Qt::LeftButton);
    // Stays false when the callback has not run, or when it found the dialog not visible, as after
    // a click on a disabled opener.
    return *ran;
}

// The opening button is picked by colour set, but the dialog is looked up by name alone: the sets
// share one dialog, so what it shows depends on which button opened it.
bool with_colour_dialog(MainWindow& w, ColourSet set, const std::function<void(SpecifyColorsDialog&)>& action)
{
    return with_dialog<SpecifyColorsDialog>(w, "frmSpecifyColors", control<QPushButton>(w, "cmdSpecifyColors", set),
                                            action);
}

// As for colours, set picks the button and the dialog has one name for all sets. The tests here
// use it with the Data to Table set.
bool with_layout_dialog(MainWindow& w, LayoutSet set, const std::function<void(SpecifyBorderDialog&)>& action)
{
    return with_dialog<SpecifyBorderDialog>(w, "frmSpecifyBorderEtc", control<QPushButton>(w, "cmdSpecifyBorder", set),
                                            action);
}

// Also reaches the dialog after it has closed, which is how tests read answer() once
// with_colour_dialog has returned.
SpecifyColorsDialog& colour_dialog(MainWindow& w) { return *control<SpecifyColorsDialog>(w, "frmSpecifyColors"); }

QLabel* text_hex(MainWindow& w, ColourSet set) { return control<QLabel>(w, "lblTextHex", set); }

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row. The window comes from start(), and messages
// and chooser answers go through scripted, so no real message box or colour chooser waits for a
// user.
class ToolsTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row as well as each plain test, so a row
    // does not inherit the window of the row before it.
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    // A colour part must be a whole number from 0 to 255. The replacement column is the value the
    // box falls back to, which differs by row of the dialog: 0 for the black text colour, 255 for
    // the white background.
    void the_colour_dialog_refuses_bad_parts_data()
    {
        QTest::addColumn<QString>("part"); // "Red", "Green" or "Blue"
        QTest::addColumn<int>("row");      // 0 text colour, 1 background
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("replacement");
        // 256 is the first value past the top of the range, so this row pins the upper limit
        // exactly.
        QTest::newRow("text red 256 too high") << "Red" << 0 << "256"
                                               << "Invalid entry for red value."
                                               << "0";
        // Text that only begins with a number is refused as a whole; it is not read as 12.
        QTest::newRow("background green 12a not a number") << "Green" << 1 << "12a"
                                                           << "Invalid entry for green value."
                                                           << "255";
        QTest::newRow("text blue 1000 too high") << "Blue" << 0 << "1000"
                                                 << "Invalid entry for blue value."
                                                 << "0";
    }

    void the_colour_dialog_refuses_bad_parts()
    {
        QFETCH(QString, part);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, replacement);
        MainWindow& w = start();
        // The button that opens the dialog is usable only while this box is ticked. Without the
        // tick the click in with_colour_dialog would open nothing.
        QTest::mouseClick(use_colours_box(w, ColourSet::text_to_html), Qt::LeftButton);
        QVERIFY(control<QPushButton>(w, "cmdSpecifyColors", ColourSet::text_to_html)->isEnabled());
        QVERIFY(with_colour_dialog(w, ColourSet::text_to_html, [&](SpecifyColorsDialog& d) {
            QLineEdit* box = control<QLineEdit>(d, "txb" + part, row);
            // setText is enough to set off the check, which therefore runs on each change of the
            // text and does not wait for Enter or for the focus to leave the box.
            box->setText(typed);
            QCOMPARE(scripted.messages.back().text, message);
            QCOMPARE(scripted.messages.back().title, QString("Error"));
            // The box is already corrected when setText returns, so a refused value cannot stay in
            // it until Accept.
            QCOMPARE(box->text(), replacement);
            // An empty box counts as 0 and is not an error: the colour stays #000000 and, as the
            // count after the dialog shows, no second message appears. This lets a user clear a
            // box before typing a new number.
            control<QLineEdit>(d, "txbRed", 0)->clear();
            QCOMPARE(control<QLabel>(d, "lblHexColor", 0)->text(), QString("#000000"));
            control<QPushButton>(d, "cmdCancel")->click();
        }));
        // Exactly one message: writing the replacement into the box changes its text again, and
        // that change must not raise another error.
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        // Cancel leaves the answer marked as not accepted, and the main window goes by that: its
        // label still shows the starting colour.
        QVERIFY(!colour_dialog(w).answer().blnAccepted);
        QCOMPARE(text_hex(w, ColourSet::text_to_html)->text(), QString("#000000"));
    }

    // Follows a colour from the dialog through the labels of the main window into the body tag of
    // a converted page, then checks that a later, abandoned dialog does not disturb it.
    void chosen_colours_reach_a_text_page()
    {
        MainWindow& w = start();
        QTest::mouseClick(use_colours_box(w, ColourSet::text_to_html), Qt::LeftButton);
        QVERIFY(with_colour_dialog(w, ColourSet::text_to_html, [](SpecifyColorsDialog& d) {
            QCOMPARE(control<QLabel>(d, "lblWhatThisIs")->text(), QString("Text to HTML: page colors"));
            // Text red becomes 10, which is 0A in hexadecimal. With green 5 from the scroll bar
            // below and blue left at 0, the result is #0A0500.
            control<QLineEdit>(d, "txbRed", 0)->setText("10");
            // Index 1 is the background row, which starts white. Only blue changes, to 128 or
            // hexadecimal 80, hence #FFFF80.
            control<QLineEdit>(d, "txbBlue", 1)->setText("128");
            // Box and scroll bar follow each other in both directions: here the box moves the bar,
            // and further down the bar fills the box.
            QCOMPARE(control<QScrollBar>(d, "vsbBlue", 1)->value(), 128);
            auto* green = control<QScrollBar>(d, "vsbGreen", 0);
            // The step is added to the current value, which is 0 for the black text colour, so the
            // box must then read 5.
            green->setValue(green->value() + 5);
            QCOMPARE(control<QLineEdit>(d, "txbGreen", 0)->text(), QString("5"));
            control<QPushButton>(d, "cmdAccept")->click();
        }));
        QCOMPARE(text_hex(w, ColourSet::text_to_html)->text(), QString("#0A0500"));
        QCOMPARE(control<QLabel>(w, "lblBackgroundHex", ColourSet::text_to_html)->text(), QString("#FFFF80"));

        write("a.txt", "x\n");
        input_field(w, Tool::text_to_html)->setText(file("a.txt"));
        output_field(w, Tool::text_to_html)->setText(file("a.htm"));
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        // The converter must pick up the colours held by the main window, so this fails if the
        // labels were updated but the choice behind them was not.
        QVERIFY(read(file("a.htm")).contains("bgcolor=\"#FFFF80\" text=\"#0A0500\""));

        // Closing the dialog by its frame changes nothing.
        QVERIFY(with_colour_dialog(w, ColourSet::text_to_html, [](SpecifyColorsDialog& d) {
            // 99 is a valid entry and raises no message, so it is the closing alone that discards
            // it.
            control<QLineEdit>(d, "txbRed", 0)->setText("99");
            d.close();
        }));
        // The first dialog was accepted, so this also shows that the flag is reset for each
        // showing and does not remain true from the time before.
        QVERIFY(!colour_dialog(w).answer().blnAccepted);
        QCOMPARE(text_hex(w, ColourSet::text_to_html)->text(), QString("#0A0500"));
    }

    // "More colors..." takes a row's colour from the desktop's chooser, as
    // if its parts were typed; a cancelled chooser changes nothing.
    void more_colours_come_from_the_desktop_chooser()
    {
        MainWindow& w = start();
        QTest::mouseClick(use_colours_box(w, ColourSet::text_to_html), Qt::LeftButton);
        // The answers are used in order. The invalid QColor() plays the cancelled chooser, as that
        // is what Qt's colour dialog returns on Cancel.
        scripted.chosen_colours = {QColor(10, 20, 30), QColor()};
        QVERIFY(with_colour_dialog(w, ColourSet::text_to_html, [this](SpecifyColorsDialog& d) {
            control<QPushButton>(d, "cmdMoreColors", 1)->click();
            QCOMPARE(scripted.colour_requests.at(0).first, QString("Background color"));
            // The chooser is handed the row's present colour to start from, here the white
            // background.
            QCOMPARE(scripted.colour_requests.at(0).second, QColor(255, 255, 255));
            // The chosen colour 10, 20, 30 must reach the box, the scroll bar and the hexadecimal
            // label alike. In hexadecimal the parts are 0A, 14 and 1E, which gives #0A141E.
            QCOMPARE(control<QLineEdit>(d, "txbBlue", 1)->text(), QString("30"));
            QCOMPARE(control<QScrollBar>(d, "vsbGreen", 1)->value(), 20);
            QCOMPARE(control<QLabel>(d, "lblHexColor", 1)->text(), QString("#0A141E"));
            // This takes the second scripted answer, the invalid one. The request is still
            // recorded, but the text row must keep #000000.
            control<QPushButton>(d, "cmdMoreColors", 0)->click();
            QCOMPARE(scripted.colour_requests.at(1).first, QString("Text color"));
            QCOMPARE(control<QLabel>(d, "lblHexColor", 0)->text(), QString("#000000"));
            // Enter then accepts.
            auto* accept = control<QPushButton>(d, "cmdAccept");
            // The focus has to be on Accept once the chooser is done, otherwise Return would go to
            // "More colors..." and open the chooser again.
            QCOMPARE(d.focusWidget(), accept);
            QTest::keyClick(accept, Qt::Key_Return);
        }));
        QCOMPARE(control<QLabel>(w, "lblBackgroundHex", ColourSet::text_to_html)->text(), QString("#0A141E"));
        QCOMPARE(text_hex(w, ColourSet::text_to_html)->text(), QString("#000000"));
    }

    void the_table_sample_follows_its_check_box()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        auto* sample = control<velmora::ColourSample>(w, "picSample");
        // isHidden tells whether the sample itself was hidden, whereas isVisible would also be
        // false if a parent such as the tab page were hidden.
        QVERIFY(sample->isHidden());
        QTest::mouseClick(use_colours_box(w, ColourSet::data_to_table), Qt::LeftButton);
        QVERIFY(!sample->isHidden());
        QTest::mouseClick(use_colours_box(w, ColourSet::data_to_table), Qt::LeftButton);
        QVERIFY(sample->isHidden());
    }

    // Each row breaks at least one limit and names the one message expected. The unit decides the
    // range of the width: 5 to 100 in percent, 50 to 1000 in pixels.
    void the_layout_dialog_checks_ranges_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("message");
        const QString percent = " Width in percent must be in the range 5 through 100.";
        const QString pixels = " Width in pixels must be in the range 50 through 1000.";
        const QString border = " Border in pixels must be in the range 0 through 100.";
        QTest::newRow("width 4 percent too narrow") << "4" << true << "1" << percent;
        // The same 4 as in the row above with the other unit, so only the choice of unit can
        // account for the different message.
        QTest::newRow("width 4 pixels too narrow") << "4" << false << "1" << pixels;
        // Both values are out of range. The width is checked first and ends the check, so the user
        // sees one message, not two.
        QTest::newRow("width 1 percent refused before border -1") << "1" << true << "-1" << percent;
        // An empty width is allowed and means that none is set, so the check goes on to the
        // border.
        QTest::newRow("border -1 too thin") << "" << true << "-1" << border;
        QTest::newRow("border 101 too thick") << "" << true << "101" << border;
        // 1e19 does not fit a signed 64-bit integer. The range must be checked before the number
        // is narrowed, or the result could land inside the range by chance.
        QTest::newRow("width 1e19 pixels too wide") << "1e19" << false << "1" << pixels;
        QTest::newRow("width 1e30 percent too wide") << "1e30" << true << "1" << percent;
        QTest::newRow("width -1e9 percent too narrow") << "-1e9" << true << "1" << percent;
        // Positive but practically 0. It must be refused as too narrow and not be taken for a
        // width left empty.
        QTest::newRow("width 1e-9 pixels too narrow") << "1e-9" << false << "1" << pixels;
        QTest::newRow("border 1e9 too thick") << "" << true << "1e9" << border;
    }

    void the_layout_dialog_checks_ranges()
    {
        QFETCH(QString, width);
        QFETCH(bool, percent);
        QFETCH(QString, border);
        QFETCH(QString, message);
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        // A copy of the layout as it was, compared as a whole at the end so that a change to any
        // compared field is noticed.
        const TableLayout before = w.table_layouts().layout(LayoutSet::data_to_table);
        // Drops whatever starting the window may have recorded, so the count of one below belongs
        // to Accept.
        scripted.messages.clear();
        QVERIFY(with_layout_dialog(w, LayoutSet::data_to_table, [&](SpecifyBorderDialog& d) {
            control<QLineEdit>(d, "txbWidth")->setText(width);
            control<QRadioButton>(d, percent ? "optPercent" : "optPixels")->setChecked(true);
            control<QLineEdit>(d, "txbBorder")->setText(border);
            control<QPushButton>(d, "cmdAccept")->click();
            QCOMPARE(scripted.messages.size(), std::size_t(1));
            QCOMPARE(scripted.messages.at(0).text, message);
            QCOMPARE(scripted.messages.at(0).title, QString("Inadmissible input"));
            // Leaves by Cancel, so nothing after the refused Accept can store the typed values.
            control<QPushButton>(d, "cmdCancel")->click();
        }));
        // Compared on its own first because QCOMPARE prints the number it found, which the
        // comparison of whole layouts below does not.
        QCOMPARE(w.table_layouts().layout(LayoutSet::data_to_table).border, 1);
        QVERIFY(w.table_layouts().layout(LayoutSet::data_to_table) == before);

        // Opened again, the dialog shows the kept values, not the refused ones.
        QVERIFY(with_layout_dialog(w, LayoutSet::data_to_table, [](SpecifyBorderDialog& d) {
            // The typed values must not survive in the boxes either: the dialog fills them from
            // the stored layout each time it opens.
            QCOMPARE(control<QLineEdit>(d, "txbBorder")->text(), QString("1"));
            QVERIFY(control<QLineEdit>(d, "txbWidth")->text().isEmpty());
            QVERIFY(control<QRadioButton>(d, "optPixels")->isChecked());
            control<QPushButton>(d, "cmdCancel")->click();
        }));
    }

    // Qt::Key_Return is the main key and Qt::Key_Enter the one on the number pad. Both are used,
    // as a handler that knows one of them may miss the other.
    void a_focused_button_takes_enter_and_space_data()
    {
        QTest::addColumn<bool>("colours"); // the colour dialog, else the layout dialog
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("colours, Accept, Enter") << true << "cmdAccept" << int(Qt::Key_Return);
        QTest::newRow("colours, Accept, Space") << true << "cmdAccept" << int(Qt::Key_Space);
        QTest::newRow("colours, Cancel, Enter") << true << "cmdCancel" << int(Qt::Key_Enter);
        QTest::newRow("layout, Accept, Space") << false << "cmdAccept" << int(Qt::Key_Space);
        QTest::newRow("layout, Cancel, Enter") << false << "cmdCancel" << int(Qt::Key_Return);
    }

    // After an entry in a box, Enter or Space on the button that has the
    // focus presses it.
    void a_focused_button_takes_enter_and_space()
    {
        QFETCH(bool, colours);
        QFETCH(QString, button);
        QFETCH(int, key);
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        QTest::mouseClick(use_colours_box(w, ColourSet::data_to_table), Qt::LeftButton);
        // Makes an entry of 40, then presses the key on the target button. Whether the 40 is kept
        // depends on that button alone.
        const auto press = [&](QDialog& d, QLineEdit* box) {
            box->setFocus();
            box->setText("40");
            // Return in the box must leave the dialog open. If it accepted, the rows for Cancel
            // would find 40 stored where they expect the starting value.
            QTest::keyClick(box, Qt::Key_Return);
            auto* target = control<QPushButton>(d, button);
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
            // The key must have closed the dialog by itself; otherwise with_dialog would reject it
            // afterwards and hide the failure in the rows for Cancel.
            QVERIFY(!d.isVisible());
        };
        const bool accepted = button == "cmdAccept";
        if (colours) {
            QVERIFY(with_colour_dialog(w, ColourSet::data_to_table,
                                       [&](SpecifyColorsDialog& d) { press(d, control<QLineEdit>(d, "txbRed", 0)); }));
            // The colour is one number with red in its lowest byte: red 40 with green and blue at
            // 0 gives 40. After Cancel it remains 0, which is black.
            QCOMPARE(w.colour_sets().choice(ColourSet::data_to_table).text, accepted ? 40 : 0);
        } else {
            QVERIFY(with_layout_dialog(w, LayoutSet::data_to_table,
                                       [&](SpecifyBorderDialog& d) { press(d, control<QLineEdit>(d, "txbBorder")); }));
            QCOMPARE(w.table_layouts().layout(LayoutSet::data_to_table).border, accepted ? 40 : 1);
        }
    }

    // Accept is the layout dialog's default: choosing a unit hands it the
    // focus, and Enter keeps what was typed.
    void a_unit_chosen_leaves_enter_to_accept()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        QVERIFY(with_layout_dialog(w, LayoutSet::data_to_table, [](SpecifyBorderDialog& d) {
            auto* accept = control<QPushButton>(d, "cmdAccept");
            auto* width = control<QLineEdit>(d, "txbWidth");
            QVERIFY(accept->isDefault());
            // The width has the focus as the dialog opens, so a user can type it without clicking
            // first.
            QCOMPARE(d.focusWidget(), width);
            QTest::keyClicks(width, "60");
            // A real click, since the hand-over of the focus to Accept is the point here.
            QTest::mouseClick(control<QRadioButton>(d, "optPercent"), Qt::LeftButton);
            QCOMPARE(d.focusWidget(), accept);
            QTest::keyClick(accept, Qt::Key_Return);
        }));
        const TableLayout layout = w.table_layouts().layout(LayoutSet::data_to_table);
        QCOMPARE(layout.width, 60);
        // 60 percent is stored as width 60 with width_in_pixels at 0: the number and its unit are
        // kept in separate fields.
        QCOMPARE(layout.width_in_pixels, 0);
    }

    void the_layout_dialog_rounds_what_it_accepts()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        QVERIFY(with_layout_dialog(w, LayoutSet::data_to_table, [](SpecifyBorderDialog& d) {
            auto* width = control<QLineEdit>(d, "txbWidth");
            auto* border = control<QLineEdit>(d, "txbBorder");
            QCOMPARE(border->text(), QString("1"));
            QVERIFY(width->text().isEmpty());
            QVERIFY(control<QRadioButton>(d, "optPixels")->isChecked());
            // Halves go to the even neighbour: 99.5 becomes 100, while 12.5 in the padding box
            // below becomes 12. Plain rounding up would give 13 there.
            width->setText("99.5");
            control<QRadioButton>(d, "optPercent")->setChecked(true);
            // Text that is no number counts as 0 for the border and raises no message, as 0 lies
            // in the permitted range.
            border->setText("abc");
            // The leading space is deliberate: it must not keep the number from being read.
            control<QLineEdit>(d, "txbCellPadding")->setText(" 12.5");
            control<QLineEdit>(d, "txbCellSpacing")->setText("");
            control<QPushButton>(d, "cmdAccept")->click();
        }));
        const TableLayout layout = w.table_layouts().layout(LayoutSet::data_to_table);
        QCOMPARE(layout.width, 100);
        QCOMPARE(layout.width_in_pixels, 0);
        QCOMPARE(layout.border, 0);
        QCOMPARE(layout.cell_padding, 12);
        // An empty spacing is stored as -1, which keeps "not set" apart from a real spacing of 0.
        QCOMPARE(layout.cell_spacing, -1);
    }

    void a_blank_list_takes_its_number_of_items()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_list);
        auto* items = control<QLineEdit>(w, "txbNumberOfItems");
        // The number of items can be typed only for a blank list. Choosing that kind also disables
        // the input field, as no file is read then.
        QVERIFY(!items->isEnabled());
        QTest::mouseClick(control<QRadioButton>(w, "optBlankList"), Qt::LeftButton);
        QVERIFY(items->isEnabled());
        QVERIFY(!input_field(w, Tool::data_to_list)->isEnabled());
        output_field(w, Tool::data_to_list)->setText(file("list.htm"));
        // Rounded to the nearest whole number, so the result line must speak of 3 items, not 2.
        items->setText("2.6");
        control<QLineEdit>(w, "txbStartNumber")->setText("1");
        w.perform_operation(Tool::data_to_list);
        QCOMPARE(result_line(w, Tool::data_to_list)->text(),
                 QString("HTML written for an unordered list with 3 items."));
    }

    // Both numbers must round to a value from 1 to 999. There are two messages for each, one for
    // what is no usable number or too small, one for what is too large.
    void the_list_tab_checks_its_numbers_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("start_number");
        QTest::addColumn<QString>("message"); // empty when the list is written
        const QString bad_items = "Invalid number of items!";
        const QString many_items = "Number of items must be less than 1000.";
        const QString bad_start = "Invalid start number!";
        const QString high_start = "Start number must be less than 1000.";
        QTest::newRow("items 0 invalid") << "0"
                                         << "1" << bad_items;
        QTest::newRow("items -3 invalid") << "-3"
                                          << "1" << bad_items;
        QTest::newRow("items abc invalid") << "abc"
                                           << "1" << bad_items;
        QTest::newRow("items empty invalid") << ""
                                             << "1" << bad_items;
        QTest::newRow("items 1000 too many") << "1000"
                                             << "1" << many_items;
        // Below 1000 as typed, but refused: the limit applies to the rounded value, and 999.5
        // rounds to 1000.
        QTest::newRow("items 999.5 too many") << "999.5"
                                              << "1" << many_items;
        // Numbers far beyond any whole number type keep their sign.
        QTest::newRow("items 1e19 too many") << "1e19"
                                             << "1" << many_items;
        QTest::newRow("items 1e30 too many") << "1e30"
                                             << "1" << many_items;
        QTest::newRow("items -1e30 invalid") << "-1e30"
                                             << "1" << bad_items;
        // Greater than 0 but rounds to 0, so it counts as invalid, just as 0 does.
        QTest::newRow("items 1e-30 invalid") << "1e-30"
                                             << "1" << bad_items;
        // Too large even for a double, so it cannot be read as a number at all. It therefore gets
        // the message for invalid input, unlike 1e30, which is read and found too large.
        QTest::newRow("items 1e999 invalid") << "1e999"
                                             << "1" << bad_items;
        // From here on the number of items is a valid 3, so the start number alone decides the
        // message.
        QTest::newRow("start 0 invalid") << "3"
                                         << "0" << bad_start;
        QTest::newRow("start 999.5 too high") << "3"
                                              << "999.5" << high_start;
        QTest::newRow("start 1e19 too high") << "3"
                                             << "1e19" << high_start;
        QTest::newRow("start 1e30 too high") << "3"
                                             << "1e30" << high_start;
        QTest::newRow("start -1e30 invalid") << "3"
                                             << "-1e30" << bad_start;
        QTest::newRow("start 1e-30 invalid") << "3"
                                             << "1e-30" << bad_start;
        QTest::newRow("start 1e999 invalid") << "3"
                                             << "1e999" << bad_start;
        // 2.6 rounds to 3 items, which would run from 999 to 1001. That is accepted, since the
        // limit holds for the start number and not for the last item.
        QTest::newRow("items 2.6 from 999 written") << "2.6"
                                                    << "999"
                                                    << "";
        QTest::newRow("items 999 written") << "999"
                                           << "1"
                                           << "";
    }

    void the_list_tab_checks_its_numbers()
    {
        QFETCH(QString, items);
        QFETCH(QString, start_number);
        QFETCH(QString, message);
        MainWindow& w = start();
        show_tab(w, Tool::data_to_list);
        QTest::mouseClick(control<QRadioButton>(w, "optBlankList"), Qt::LeftButton);
        output_field(w, Tool::data_to_list)->setText(file("list.htm"));
        control<QLineEdit>(w, "txbNumberOfItems")->setText(items);
        control<QLineEdit>(w, "txbStartNumber")->setText(start_number);
        scripted.messages.clear();
        w.perform_operation(Tool::data_to_list);
        // An empty message column marks the rows in which the list must be written without any
        // message.
        if (message.isEmpty()) {
            QVERIFY(scripted.messages.empty());
            QVERIFY(QFile::exists(file("list.htm")));
            return;
        }
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages.at(0).text, message);
        // The numbers must be checked before the output is opened, so that a refused run leaves no
        // file behind. The rows that do write the file come last in the table.
        QVERIFY(!QFile::exists(file("list.htm")));
    }

    void code_list_and_table_runs_from_their_tabs()
    {
        MainWindow& w = start();
        write("prog.c", "if (a < b)\tx = 1;\n");
        show_tab(w, Tool::code_to_html);
        input_field(w, Tool::code_to_html)->setText(file("prog.c"));
        output_field(w, Tool::code_to_html)->setText(file("prog.htm"));
        QTest::mouseClick(run_button(w, Tool::code_to_html), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::code_to_html)->text(), QString("Conversion successful."));
        // Each line gets a margin of four spaces, the tab turns into four more, "<" is escaped,
        // and the line ends as CR LF although the input had a bare LF.
        QVERIFY(read(file("prog.htm")).contains("<pre>    if (a &lt; b)    x = 1;\r\n"));

        // Three lines but two items: the indented line belongs to Apples and is joined to it with
        // a single space. The written numbers are removed from the items, and the first of them,
        // 12, becomes the start attribute.
        write("items.txt", "12. Apples\n    fresh\n13. Pears\n");
        show_tab(w, Tool::data_to_list);
        QTest::mouseClick(control<QRadioButton>(w, "optOrderedList"), Qt::LeftButton);
        control<QComboBox>(w, "cboItemSeparator")->setCurrentIndex(2);
        input_field(w, Tool::data_to_list)->setText(file("items.txt"));
        output_field(w, Tool::data_to_list)->setText(file("items.htm"));
        QTest::mouseClick(run_button(w, Tool::data_to_list), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::data_to_list)->text(), QString("HTML written for an ordered list with 2 items."));
        QVERIFY(read(file("items.htm")).contains("<ol start=\"12\">\r\n<li>Apples fresh"));

        // The last row has one field only, yet the table has 2 columns: the widest row sets the
        // number.
        write("data.txt", "Name,Age\nBob,42\nAlice\n");
        show_tab(w, Tool::data_to_table);
        input_field(w, Tool::data_to_table)->setText(file("data.txt"));
        output_field(w, Tool::data_to_table)->setText(file("data.htm"));
        QTest::mouseClick(run_button(w, Tool::data_to_table), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::data_to_table)->text(),
                 QString("HTML written for a table with 3 rows and 2 columns."));
        // These are the values of a layout nobody has edited. No width attribute comes first,
        // because an empty width is left out of the tag.
        QVERIFY(read(file("data.htm")).contains("<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\">"));
    }

    // The CSV reading, with its header row, chosen on the Data to Table tab.
    void a_spreadsheet_file_converts_as_csv()
    {
        MainWindow& w = start();
        // Covers the points where CSV differs from splitting at commas: a quoted comma stays in
        // its cell, the quotes are removed, and a trailing comma makes an empty second cell.
        write("prices.txt", "Item,Price\r\n\"Tea, green\",3.20\r\n\"a <b>\",\r\n");
        show_tab(w, Tool::data_to_table);
        auto* csv = control<QCheckBox>(w, "chkCsv");
        auto* header = control<QCheckBox>(w, "chkFirstRowHeader");
        QVERIFY(!csv->isChecked());
        // A header row can be chosen only together with CSV, so its box is disabled until CSV is
        // ticked.
        QVERIFY(!header->isEnabled());
        QTest::mouseClick(csv, Qt::LeftButton);
        QVERIFY(header->isEnabled());
        QTest::mouseClick(header, Qt::LeftButton);
        input_field(w, Tool::data_to_table)->setText(file("prices.txt"));
        output_field(w, Tool::data_to_table)->setText(file("prices.htm"));
        QTest::mouseClick(run_button(w, Tool::data_to_table), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::data_to_table)->text(),
                 QString("HTML written for a table with 3 rows and 2 columns."));
        const QByteArray page = read(file("prices.htm"));
        // The header cells carry no padding spaces, unlike the data cells below, which have two on
        // each side. The header still counts as one of the 3 rows in the result line.
        QVERIFY(page.contains("<thead>\r\n<tr><th>Item</th>\r\n<th>Price</th>\r\n</tr>\r\n</thead>"));
        QVERIFY(page.contains("<td>&nbsp;&nbsp;Tea, green&nbsp;&nbsp;</td>"));
        QVERIFY(page.contains("&nbsp;&nbsp;a &lt;b&gt;&nbsp;&nbsp;</td>"));

        QTest::mouseClick(csv, Qt::LeftButton);
        // The header box is still ticked from before, but without CSV it must not be available.
        QVERIFY(!header->isEnabled());
    }

    void one_space_is_a_space()
    {
        MainWindow& w = start();
        auto* margin = control<QComboBox>(w, "cboMarginSpaces");
        auto* unit = control<QLabel>(w, "lblMarginSpaces2");
        margin->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand to make the label follow.
        emit margin->activated(1);
        QCOMPARE(unit->text(), QString("space"));
        margin->setCurrentIndex(2);
        emit margin->activated(2);
        QCOMPARE(unit->text(), QString("spaces"));
    }
};

// Supplies main, which creates the application object and runs the test class. The .moc file is
// included after it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
