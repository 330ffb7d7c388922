// The colour dialog, the table properties dialog and the Code to HTML, Data
// to List and Data to Table tabs, driven from the main window.
#include "colours/colour_sample.h"
#include "shell/main_window.h"
#include "window_fixture.h"
#include "tablecreator/specify_border_dialog.h"
#include "colours/specify_colors_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using velmora::MainWindow;
using velmora::test::ScriptedPlatform;

namespace {

// Runs action on the dialog once the opener's click has opened it; a dialog
// that action leaves open (a failed check returns early) is cancelled.
template <class Dialog>
void with_dialog(Dialog*& dialog, QPushButton* opener, const std::function<void(Dialog&)>& action)
{
    QTimer::singleShot(0, [&dialog, action] {
        action(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(opener, Qt::LeftButton);
}

} // namespace

class ToolsTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void the_colour_dialog_refuses_bad_parts()
    {
        MainWindow& w = start();
        QTest::mouseClick(w.chkUseSpecifiedColors[2], Qt::LeftButton);
        QVERIFY(w.cmdSpecifyColors[2]->isEnabled());
        struct Typed {
            const char* box;
            int row;
            const char* text;
            const char* message;
            const char* replacement;
        };
        const std::vector<Typed> typed = {{"red", 0, "256", "Invalid entry for red value.", "0"},
                                          {"green", 1, "12a", "Invalid entry for green value.", "255"},
                                          {"blue", 0, "1000", "Invalid entry for blue value.", "0"}};
        with_dialog<velmora::SpecifyColorsDialog>(w.frmSpecifyColors, w.cmdSpecifyColors[2], [&](auto& d) {
            for (const Typed& t : typed) {
                QLineEdit* box = t.box == std::string("red")     ? d.txbRed[t.row]
                                 : t.box == std::string("green") ? d.txbGreen[t.row]
                                                                 : d.txbBlue[t.row];
                box->setText(t.text);
                QCOMPARE(scripted.messages.back().text, QString(t.message));
                QCOMPARE(scripted.messages.back().title, QString("Error"));
                QCOMPARE(box->text(), QString(t.replacement));
            }
            d.txbRed[0]->clear();
            QCOMPARE(d.lblHexColor[0]->text(), QString("#000000"));
            d.cmdCancel->click();
        });
        QCOMPARE(scripted.messages.size(), std::size_t(3));
        QVERIFY(!w.frmSpecifyColors->blnAccepted);
        QCOMPARE(w.lblTextHex[2]->text(), QString("#000000"));
    }

    void chosen_colours_reach_a_text_page()
    {
        MainWindow& w = start();
        QTest::mouseClick(w.chkUseSpecifiedColors[2], Qt::LeftButton);
        with_dialog<velmora::SpecifyColorsDialog>(w.frmSpecifyColors, w.cmdSpecifyColors[2], [](auto& d) {
            QCOMPARE(d.lblWhatThisIs->text(), QString("Text to HTML: page colors"));
            d.txbRed[0]->setText("10");
            d.txbBlue[1]->setText("128");
            QCOMPARE(d.vsbBlue[1]->value(), 128);
            d.vsbGreen[0]->setValue(d.vsbGreen[0]->value() + 5);
            QCOMPARE(d.txbGreen[0]->text(), QString("5"));
            d.cmdAccept->click();
        });
        QCOMPARE(w.lblTextHex[2]->text(), QString("#0A0500"));
        QCOMPARE(w.lblBackgroundHex[2]->text(), QString("#FFFF80"));

        write("a.txt", "x\n");
        w.txbInputFile[0]->setText(file("a.txt"));
        w.txbOutputFile[0]->setText(file("a.htm"));
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QVERIFY(read(file("a.htm")).contains("bgcolor=\"#FFFF80\" text=\"#0A0500\""));

        // Closing the dialog by its frame changes nothing.
        with_dialog<velmora::SpecifyColorsDialog>(w.frmSpecifyColors, w.cmdSpecifyColors[2], [](auto& d) {
            d.txbRed[0]->setText("99");
            d.close();
        });
        QVERIFY(!w.frmSpecifyColors->blnAccepted);
        QCOMPARE(w.lblTextHex[2]->text(), QString("#0A0500"));
    }

    void the_table_sample_follows_its_check_box()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(4);
        QVERIFY(w.picSample->isHidden());
        QTest::mouseClick(w.chkUseSpecifiedColors[0], Qt::LeftButton);
        QVERIFY(!w.picSample->isHidden());
        QTest::mouseClick(w.chkUseSpecifiedColors[0], Qt::LeftButton);
        QVERIFY(w.picSample->isHidden());
    }

    void the_layout_dialog_checks_ranges_and_rounds()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(4);
        struct Entry {
            const char* width;
            bool percent;
            const char* border;
            const char* message;  // empty when accepted
        };
        for (const Entry& e : std::vector<Entry>{
                 {"4", true, "1", " Width in percent must be in the range 5 through 100."},
                 {"4", false, "1", " Width in pixels must be in the range 50 through 1000."},
                 {"1", true, "-1", " Width in percent must be in the range 5 through 100."},
                 {"", true, "-1", " Border in pixels must be in the range 0 through 100."},
                 {"", true, "101", " Border in pixels must be in the range 0 through 100."},
                 {"1e19", false, "1", " Width in pixels must be in the range 50 through 1000."},
                 {"1e30", true, "1", " Width in percent must be in the range 5 through 100."},
                 {"-1e9", true, "1", " Width in percent must be in the range 5 through 100."},
                 {"1e-9", false, "1", " Width in pixels must be in the range 50 through 1000."},
                 {"", true, "1e9", " Border in pixels must be in the range 0 through 100."},
             }) {
            scripted.messages.clear();
            with_dialog<velmora::SpecifyBorderDialog>(w.frmSpecifyBorderEtc, w.cmdSpecifyBorder[0], [&](auto& d) {
                d.txbWidth->setText(e.width);
                (e.percent ? d.optPercent : d.optPixels)->setChecked(true);
                d.txbBorder->setText(e.border);
                d.cmdAccept->click();
                QCOMPARE(scripted.messages.size(), std::size_t(1));
                QCOMPARE(scripted.messages.at(0).text, QString(e.message));
                QCOMPARE(scripted.messages.at(0).title, QString("Inadmissible input"));
                d.cmdCancel->click();
            });
        }
        QCOMPARE(w.intTableBorder[0], 1);

        with_dialog<velmora::SpecifyBorderDialog>(w.frmSpecifyBorderEtc, w.cmdSpecifyBorder[0], [](auto& d) {
            QCOMPARE(d.txbBorder->text(), QString("1"));
            QVERIFY(d.txbWidth->text().isEmpty());
            QVERIFY(d.optPixels->isChecked());
            d.txbWidth->setText("99.5");
            d.optPercent->setChecked(true);
            d.txbBorder->setText("abc");
            d.txbCellPadding->setText(" 12.5");
            d.txbCellSpacing->setText("");
            d.cmdAccept->click();
        });
        QCOMPARE(w.intTableWidth[0], 100);
        QCOMPARE(w.intTableWidthInPixels[0], 0);
        QCOMPARE(w.intTableBorder[0], 0);
        QCOMPARE(w.intTableCellPadding[0], 12);
        QCOMPARE(w.intTableCellSpacing[0], -1);
    }

    void the_list_tab_checks_its_numbers()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(3);
        QVERIFY(!w.txbNumberOfItems->isEnabled());
        QTest::mouseClick(w.optBlankList, Qt::LeftButton);
        QVERIFY(w.txbNumberOfItems->isEnabled());
        QVERIFY(!w.txbInputFile[2]->isEnabled());
        w.txbOutputFile[2]->setText(file("list.htm"));
        struct Numbers {
            const char* items;
            const char* start;
            const char* message;  // empty when the list is written
        };
        for (const Numbers& n : std::vector<Numbers>{
                 {"0", "1", "Invalid number of items!"},
                 {"-3", "1", "Invalid number of items!"},
                 {"abc", "1", "Invalid number of items!"},
                 {"", "1", "Invalid number of items!"},
                 {"1000", "1", "Number of items must be less than 1000."},
                 {"999.5", "1", "Number of items must be less than 1000."},
                 // Numbers far beyond any whole number type keep their sign.
                 {"1e19", "1", "Number of items must be less than 1000."},
                 {"1e30", "1", "Number of items must be less than 1000."},
                 {"-1e30", "1", "Invalid number of items!"},
                 {"1e-30", "1", "Invalid number of items!"},
                 {"1e999", "1", "Invalid number of items!"},
                 {"3", "0", "Invalid start number!"},
                 {"3", "999.5", "Start number must be less than 1000."},
                 {"3", "1e19", "Start number must be less than 1000."},
                 {"3", "1e30", "Start number must be less than 1000."},
                 {"3", "-1e30", "Invalid start number!"},
                 {"3", "1e-30", "Invalid start number!"},
                 {"3", "1e999", "Invalid start number!"},
                 {"2.6", "999", ""},
                 {"999", "1", ""},
             }) {
            scripted.messages.clear();
            QFile::remove(file("list.htm"));
            w.txbNumberOfItems->setText(n.items);
            w.txbStartNumber->setText(n.start);
            w.PerformOperation(2);
            if (*n.message == '\0') {
                QVERIFY2(scripted.messages.empty(), n.items);
                QVERIFY(QFile::exists(file("list.htm")));
                continue;
            }
            QCOMPARE(scripted.messages.size(), std::size_t(1));
            QCOMPARE(scripted.messages.at(0).text, QString(n.message));
            QVERIFY(!QFile::exists(file("list.htm")));
        }
        w.txbNumberOfItems->setText("2.6");
        w.PerformOperation(2);
        QCOMPARE(w.Label2[2]->text(), QString("HTML written for an unordered list with 3 items."));
    }

    void code_list_and_table_runs_from_their_tabs()
    {
        MainWindow& w = start();
        write("prog.c", "if (a < b)\tx = 1;\n");
        w.SSTab1->setCurrentIndex(2);
        w.txbInputFile[1]->setText(file("prog.c"));
        w.txbOutputFile[1]->setText(file("prog.htm"));
        QTest::mouseClick(w.cmdPerformOperation[1], Qt::LeftButton);
        QCOMPARE(w.Label2[1]->text(), QString("Conversion successful."));
        QVERIFY(read(file("prog.htm")).contains("<pre>    if (a &lt; b)    x = 1;\r\n"));

        write("items.txt", "12. Apples\n    fresh\n13. Pears\n");
        w.SSTab1->setCurrentIndex(3);
        QTest::mouseClick(w.optOrderedList, Qt::LeftButton);
        w.cboItemSeparator->setCurrentIndex(2);
        w.txbInputFile[2]->setText(file("items.txt"));
        w.txbOutputFile[2]->setText(file("items.htm"));
        QTest::mouseClick(w.cmdPerformOperation[2], Qt::LeftButton);
        QCOMPARE(w.Label2[2]->text(), QString("HTML written for an ordered list with 2 items."));
        QVERIFY(read(file("items.htm")).contains("<ol start=\"12\">\r\n<li>Apples fresh"));

        write("data.txt", "Name,Age\nBob,42\nAlice\n");
        w.SSTab1->setCurrentIndex(4);
        w.txbInputFile[3]->setText(file("data.txt"));
        w.txbOutputFile[3]->setText(file("data.htm"));
        QTest::mouseClick(w.cmdPerformOperation[3], Qt::LeftButton);
        QCOMPARE(w.Label2[3]->text(), QString("HTML written for a table with 3 rows and 2 columns."));
        QVERIFY(read(file("data.htm")).contains("<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\">"));
    }

    void one_space_is_a_space()
    {
        MainWindow& w = start();
        w.cboMarginSpaces->setCurrentIndex(1);
        emit w.cboMarginSpaces->activated(1);
        QCOMPARE(w.lblMarginSpaces2->text(), QString("space"));
        w.cboMarginSpaces->setCurrentIndex(2);
        emit w.cboMarginSpaces->activated(2);
        QCOMPARE(w.lblMarginSpaces2->text(), QString("spaces"));
    }
};

QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
