// The five file tabs used day after day: output names that follow the input,
// files dropped on the fields, the keys of every tab, and what the program
// keeps across a restart and a kill.
#include "colours/colour_sets.h"
#include "controls.h"
#include "shell/main_window.h"
#include "tablecreator/table_layout_sets.h"
#include "viewing/viewer_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <map>
#include <sys/stat.h>

using velmora::ColourChoice;
using velmora::ColourSet;
using velmora::HeaderSet;
using velmora::MainWindow;
using velmora::MessageAnswer;
using velmora::tab_of;
using velmora::Tool;
using velmora::test::control;
using velmora::test::input_field;
using velmora::test::output_field;
using velmora::test::result_line;
using velmora::test::run_button;
using velmora::test::show_tab;
using velmora::test::tabs;
using velmora::test::use_colours_box;

Q_DECLARE_METATYPE(velmora::Tool)

namespace {

// Drops the URLs on a widget as a file manager does: enter, then drop.
// Returns whether the widget took the drag.
bool drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// The letter a caption's "&" marks; 0 when it marks none.
QChar mnemonic_of(const QString& caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toUpper();
}

} // namespace

class DailyUseTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private:
    QString window_settings() const { return files.filePath("config/Orvane/velm877.conf"); }

    // The letters of a tab or dialog: those of the names taken already, and
    // of its buttons, boxes, options and labelled fields, each once. Every
    // push button has one; on a tab every box and option too.
    static void check_keys(const QWidget& page, const QStringList& taken_names, bool boxes_too)
    {
        std::map<QChar, QString> taken;
        const auto take = [&](const QString& caption) {
            const QChar letter = mnemonic_of(caption);
            if (letter.isNull()) return;
            const auto [at, fresh] = taken.emplace(letter, caption);
            QVERIFY2(
                fresh,
                qPrintable(
                    QString("%1: \"%2\" and \"%3\" share Alt+%4").arg(page.objectName(), at->second, caption, letter)));
        };
        for (const QString& name : taken_names) take(name);
        for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
            // A field's clear button is a tool button without a caption.
            if (qobject_cast<QPushButton*>(button) != nullptr ||
                (boxes_too && qobject_cast<QToolButton*>(button) == nullptr))
                QVERIFY2(!mnemonic_of(button->text()).isNull(),
                         qPrintable(page.objectName() + ": \"" + button->text() + "\" has no letter"));
            take(button->text());
            if (QTest::currentTestFailed()) return;
        }
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->buddy() != nullptr) take(label->text());
    }

    // What the platform layer does when the window system moves the
    // activation: to a window of the program, or (nullptr) to another program.
    static void activation_moves_to(QWidget* active)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(active);
        QT_WARNING_POP
    }

    // The window started again on the settings the last one left.
    MainWindow& restart()
    {
        window.reset();
        return start();
    }

private slots:
    void init()
    {
        QVERIFY(files.isValid());
        set_up();
    }

    void cleanup() { tear_down(); }

    // The output takes each new input's name, however the input came, until
    // the user edits it; emptying it makes it follow again.
    void the_output_follows_the_input_until_edited()
    {
        MainWindow& w = start();
        show_tab(w, Tool::text_to_html);
        QLineEdit* input = input_field(w, Tool::text_to_html);
        QLineEdit* output = output_field(w, Tool::text_to_html);
        QTest::keyClicks(input, file("README"));
        QCOMPARE(output->text(), file("README.htm"));
        scripted.chosen_files = {file("notes.md")};
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyInputFile", Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(output->text(), file("notes.htm"));
        QVERIFY(drop(input, {QUrl::fromLocalFile(file("NEWS"))}));
        QCOMPARE(output->text(), file("NEWS.htm"));
        QVERIFY(!run_button(w, Tool::text_to_html)->toolTip().contains("first"));

        // Edited by the user: it stays.
        output->selectAll();
        QTest::keyClicks(output, file("mine"));
        input->setText(file("other.txt"));
        QCOMPARE(output->text(), file("mine"));
        // Used, it gets ".htm".
        write("other.txt", "x\n");
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(output->text(), file("mine.htm"));
        QVERIFY(QFile::exists(file("mine.htm")));

        // Emptied: it follows again. Another tab's output never followed
        // this one's input.
        output->selectAll();
        QTest::keyClick(output, Qt::Key_Delete);
        QVERIFY(run_button(w, Tool::text_to_html)->toolTip().startsWith("Name the output file"));
        input->setText(file("last.txt"));
        QCOMPARE(output->text(), file("last.htm"));
        QVERIFY(output_field(w, Tool::code_to_html)->text().isEmpty());
    }

    // A page's code follows to a name of its own; a page named as one of
    // its own files (the input, a header, a footer) is refused, and that
    // file kept.
    void the_page_never_replaces_what_it_is_made_from_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QString>("source"); // Code to HTML's input, else a header or footer
        QTest::newRow("Code to HTML, a page's code") << Tool::code_to_html << "page.htm";
        QTest::newRow("Text to HTML, its header") << Tool::text_to_html << "head.htm";
        QTest::newRow("HTML Template, its footer") << Tool::html_template << "foot.htm";
    }

    void the_page_never_replaces_what_it_is_made_from()
    {
        QFETCH(Tool, tool);
        QFETCH(QString, source);
        MainWindow& w = start();
        show_tab(w, tool);
        write(source, "<p>mine</p>\n");
        if (tool == Tool::html_template) {
            control<QLineEdit>(w, "txbCustomFooterFile", HeaderSet::html_template)->setText(file(source));
        } else if (tool == Tool::text_to_html) {
            input_field(w, tool)->setText(write("notes.txt", "x\n"));
            control<QLineEdit>(w, "txbCustomHeaderFile", HeaderSet::text_to_html)->setText(file(source));
        } else {
            input_field(w, tool)->setText(file(source));
            QCOMPARE(output_field(w, tool)->text(), file(source + ".htm"));
        }
        output_field(w, tool)->setText(file(source));
        QTest::mouseClick(run_button(w, tool), Qt::LeftButton);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].text,
                 "Output file " + file(source) + " is a file the page is made from.  Name another.");
        QCOMPARE(read(file(source)), QByteArray("<p>mine</p>\n"));
        QVERIFY(!w.output_created(tool));
    }

    // Typed names as a person types them: "~" for the home folder, a name
    // without a folder, a page name without an extension.
    void typed_names_are_completed_when_used()
    {
        MainWindow& w = start();
        QLineEdit* input = input_field(w, Tool::text_to_html);
        QLineEdit* output = output_field(w, Tool::text_to_html);
        input->setText("~/notes.txt");
        QCOMPARE(output->text(), QDir::homePath() + "/notes.htm");
        QVERIFY(run_button(w, Tool::text_to_html)->isEnabled());
        output->setText("page.txt");
        QVERIFY(!run_button(w, Tool::text_to_html)->isEnabled());
        QCOMPARE(run_button(w, Tool::text_to_html)->toolTip(),
                 QString("The output file's name must end in .htm or .html."));
        input->clear();
        QCOMPARE(run_button(w, Tool::text_to_html)->toolTip(), QString("Name the input file first."));

        // The save chooser offers pages and gives a typed name ".htm".
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyOutputFile", Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().filter, QString("HTML files (*.htm *.html)"));
        QCOMPARE(scripted.dialogs.back().default_suffix, QString("htm"));
    }

    void a_dropped_file_fills_its_field_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        QTest::newRow("an input") << "txbInputFile" << velmora::index_of(Tool::data_to_table);
        QTest::newRow("an output") << "txbOutputFile" << velmora::index_of(Tool::code_to_html);
        QTest::newRow("a header") << "txbCustomHeaderFile" << velmora::index_of(HeaderSet::text_to_html);
        QTest::newRow("a footer") << "txbCustomFooterFile" << velmora::index_of(HeaderSet::html_template);
    }

    void a_dropped_file_fills_its_field()
    {
        QFETCH(QString, field);
        QFETCH(int, index);
        MainWindow& w = start();
        QLineEdit* target = control<QLineEdit>(w, field, index);
        // Only a local file is taken: the first one of a drop.
        QVERIFY(!drop(target, {QUrl("https://example.org/prices.csv")}));
        QVERIFY(target->text().isEmpty());
        QVERIFY(drop(target, {QUrl("https://example.org/a.csv"), QUrl::fromLocalFile(file("prices.csv")),
                              QUrl::fromLocalFile(file("other.csv"))}));
        QCOMPARE(target->text(), file("prices.csv"));
    }

    // Alt and a letter reach one control on each tab: no two buttons, boxes,
    // options or labels of a tab, nor the tab names (whose letters work on
    // every tab), share a letter, and every button, box and option has one.
    void each_tab_has_its_own_keys()
    {
        MainWindow& w = start();
        QTabWidget* strip = tabs(w);
        for (int tab = 0; tab < strip->count(); ++tab) {
            QStringList names;
            for (int other = 0; other < strip->count(); ++other) names << strip->tabText(other);
            check_keys(*strip->widget(tab), names, true);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The same in the dialogs of the tabs: every button has its letter, and
    // no two controls of a dialog share one.
    void each_dialog_has_its_own_keys()
    {
        MainWindow& w = start();
        w.colour_sets().chooser();
        show_tab(w, Tool::data_to_table);
        // The table properties dialog is made when it is first opened.
        QTimer::singleShot(0, &w, [&w] { control<QDialog>(w, "frmSpecifyBorderEtc")->reject(); });
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyBorder", velmora::LayoutSet::data_to_table),
                          Qt::LeftButton);
        for (const char* name : {"frmSpecifyColors", "frmSpecifyBorderEtc", "frmCellInfo", "frmCopyCell"}) {
            check_keys(*control<QDialog>(w, name), {}, false);
            if (QTest::currentTestFailed()) return;
        }
    }

    void clearing_the_boxes_can_be_undone_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<bool>("in_a_box"); // Ctrl+Z with the focus in a box, else on the Clear button
        QTest::newRow("Text to HTML, Ctrl+Z in a box") << Tool::text_to_html << true;
        QTest::newRow("HTML Template, Ctrl+Z on the button") << Tool::html_template << false;
    }

    // "Clear all text boxes" empties them; Ctrl+Z brings them all back, until
    // the user types in one of them.
    void clearing_the_boxes_can_be_undone()
    {
        QFETCH(Tool, tool);
        QFETCH(bool, in_a_box);
        MainWindow& w = start();
        // Active, as a user's window is: a key of the tab's own works then.
        w.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &w);
        show_tab(w, tool);
        const HeaderSet set = velmora::header_set_of(tool);
        QLineEdit* first = tool == Tool::html_template ? control<QLineEdit>(w, "txbTitle") : input_field(w, tool);
        const std::vector<QLineEdit*> boxes{first, output_field(w, tool),
                                            control<QLineEdit>(w, "txbCustomHeaderFile", set),
                                            control<QLineEdit>(w, "txbCustomFooterFile", set)};
        const QStringList names{tool == Tool::html_template ? "My page" : file("notes.txt"), file("mine.htm"), "",
                                file("foot.htm")};
        for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k]->setText(names[static_cast<qsizetype>(k)]);
        QPushButton* clear = control<QPushButton>(w, "Clear", tab_of(tool));
        const auto texts = [&boxes] {
            QStringList shown;
            for (const QLineEdit* box : boxes) shown << box->text();
            return shown;
        };

        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(texts(), QStringList({"", "", "", ""}));
        QVERIFY(result_line(w, tool)->text().contains("Ctrl+Z"));
        QWidget* target = in_a_box ? static_cast<QWidget*>(first) : clear;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(), names);
        QVERIFY(run_button(w, tool)->isEnabled());
        // The output kept the name the user gave it.
        if (tool == Tool::text_to_html) {
            input_field(w, tool)->setText(file("other.txt"));
            QCOMPARE(output_field(w, tool)->text(), file("mine.htm"));
        }

        // Typed after a Clear, a box keeps what was typed.
        QTest::mouseClick(clear, Qt::LeftButton);
        QTest::keyClicks(boxes[1], "new.htm");
        QTest::keyClick(clear, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxes[1]->text(), QString("new.htm"));
        QVERIFY(boxes[0]->text().isEmpty());
    }

    // The View output button works whenever the page named exists, also one
    // made before this run of the program or by another.
    void the_view_button_follows_the_page_on_disk()
    {
        write("notes.htm", "<p>made yesterday</p>\n");
        MainWindow& w = start();
        QPushButton* view = control<QPushButton>(w, "cmdViewOutputFile", Tool::text_to_html);
        input_field(w, Tool::text_to_html)->setText(file("notes.txt"));
        QCOMPARE(output_field(w, Tool::text_to_html)->text(), file("notes.htm"));
        QVERIFY(view->isEnabled());
        output_field(w, Tool::text_to_html)->setText(file("later.htm"));
        QVERIFY(!view->isEnabled());
        // Made meanwhile: the button follows when the user comes back.
        write("later.htm", "<p>made elsewhere</p>\n");
        activation_moves_to(nullptr);
        activation_moves_to(&w);
        QVERIFY(view->isEnabled());
    }

    // Enter on a focused button presses it, as Space does.
    void enter_on_a_focused_button_presses_it()
    {
        MainWindow& w = start();
        QPushButton* specify = control<QPushButton>(w, "cmdSpecifyInputFile", Tool::text_to_html);
        specify->setFocus();
        QTest::keyClick(specify, Qt::Key_Return);
        QCOMPARE(scripted.dialogs.size(), std::size_t(1));
        QCOMPARE(scripted.dialogs[0].title, QString("Specify input file"));
    }

    // Off, the colour texts show what the page really gets.
    void the_colour_texts_show_the_colours_the_page_gets()
    {
        MainWindow& w = start();
        auto* text = control<QLabel>(w, "lblTextHex", ColourSet::text_to_html);
        auto* background = control<QLabel>(w, "lblBackgroundHex", ColourSet::text_to_html);
        QCOMPARE(background->text(), QString("#E0FFFF"));
        QCOMPARE(text->text(), QString("#000000"));
        // Colours are held as 0xBBGGRR.
        w.colour_sets().set_choice(ColourSet::text_to_html, ColourChoice{true, 0x0000FF, 0xFFFFFF});
        QCOMPARE(text->text(), QString("#FF0000"));
        QCOMPARE(background->text(), QString("#FFFFFF"));
        QTest::mouseClick(use_colours_box(w, ColourSet::text_to_html), Qt::LeftButton);
        QCOMPARE(background->text(), QString("#E0FFFF"));
    }

    void options_survive_a_restart_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("left by Quit") << true;
        QTest::newRow("killed (written before quitting)") << false;
    }

    void options_survive_a_restart()
    {
        QFETCH(bool, quit);
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        control<QComboBox>(w, "cboMarginSpaces")->setCurrentIndex(1);
        control<QComboBox>(w, "cboTabSpaces")->setCurrentIndex(1);
        control<QRadioButton>(w, "optBlankListWithItemNumbers")->click();
        control<QLineEdit>(w, "txbNumberOfItems")->setText("12");
        control<QCheckBox>(w, "chkCenterList")->setChecked(true);
        control<QCheckBox>(w, "chkCsv")->click();
        control<QCheckBox>(w, "chkFirstRowHeader")->click();
        control<QComboBox>(w, "cboPaddingSpaces")->setCurrentIndex(0);
        control<QLineEdit>(w, "txbTitle")->setText("My page");
        control<QLineEdit>(w, "txbCustomFooterFile", HeaderSet::text_to_html)->setText(file("foot.htm"));
        w.colour_sets().set_choice(ColourSet::data_to_table, ColourChoice{true, 0x102030, 0xF0F0F0});
        input_field(w, Tool::data_to_table)->setText(file("prices.csv"));
        QDir(files.path()).mkdir("docs");
        scripted.chosen_files = {file("docs/page.htm")};
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyOutputFile", Tool::code_to_html), Qt::LeftButton);
        w.resize(1000, 760);
        if (quit) {
            QTest::mouseClick(control<QPushButton>(w, "cmdQuit", tab_of(Tool::data_to_table)), Qt::LeftButton);
        } else {
            // Written a moment after the last change, without Quit.
            QTRY_VERIFY(read(window_settings()).contains("data_to_table\\csv=true") &&
                        read(settings()).contains("prices"));
            QTest::qWait(400);
        }

        MainWindow& again = restart();
        QCOMPARE(tabs(again)->currentIndex(), tab_of(Tool::data_to_table));
        QCOMPARE(again.size(), QSize(1000, 760));
        QCOMPARE(control<QComboBox>(again, "cboMarginSpaces")->currentIndex(), 1);
        QCOMPARE(control<QLabel>(again, "lblMarginSpaces2")->text(), QString("space"));
        QCOMPARE(control<QComboBox>(again, "cboTabSpaces")->currentIndex(), 1);
        QCOMPARE(control<QLabel>(again, "lblTabSpaces2")->text(), QString("spaces"));
        QVERIFY(control<QRadioButton>(again, "optBlankListWithItemNumbers")->isChecked());
        QVERIFY(!input_field(again, Tool::data_to_list)->isEnabled());
        QCOMPARE(control<QLineEdit>(again, "txbNumberOfItems")->text(), QString("12"));
        QVERIFY(control<QCheckBox>(again, "chkCenterList")->isChecked());
        QVERIFY(control<QCheckBox>(again, "chkCsv")->isChecked());
        QVERIFY(control<QCheckBox>(again, "chkFirstRowHeader")->isChecked());
        QVERIFY(control<QCheckBox>(again, "chkFirstRowHeader")->isEnabled());
        QCOMPARE(control<QComboBox>(again, "cboPaddingSpaces")->currentIndex(), 0);
        QCOMPARE(control<QLineEdit>(again, "txbTitle")->text(), QString("My page"));
        QCOMPARE(control<QLineEdit>(again, "txbCustomFooterFile", HeaderSet::text_to_html)->text(), file("foot.htm"));
        const ColourChoice colours = again.colour_sets().choice(ColourSet::data_to_table);
        QVERIFY(colours.use);
        QCOMPARE(colours.text, 0x102030);
        QCOMPARE(colours.background, 0xF0F0F0);
        QVERIFY(use_colours_box(again, ColourSet::data_to_table)->isChecked());
        QCOMPARE(input_field(again, Tool::data_to_table)->text(), file("prices.csv"));
        // The chooser starts where it was left.
        output_field(again, Tool::code_to_html)->clear();
        QTest::mouseClick(control<QPushButton>(again, "cmdSpecifyOutputFile", Tool::code_to_html), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, file("docs") + "/");
    }

    // A velm877.conf of the first format, which named the tools, sets and
    // tab by their numbers, gives the window as it was left, and is written
    // by name at the next save.
    void settings_of_the_numbered_format_are_kept()
    {
        QDir(files.filePath("config")).mkpath("Orvane");
        QDir(files.path()).mkdir("data");
        write("config/Orvane/velm877.conf",
              "[General]\nformat=1\n[window]\ntab=3\n"
              "[controls]\ncboMarginSpaces=1\noptBlankListWithItemNumbers=true\ntxbNumberOfItems=12\n"
              "chkCsv=true\ntxbTitle=My page\ntxbCustomFooterFile_0=/h/foot.htm\ntxbCustomHeaderFile_1=/h/head.htm\n"
              "[colours_0]\nuse=true\ntext=1056816\nbackground=15790320\n"
              "[colours_1]\nuse=true\ntext=255\nbackground=65280\n"
              "[folders]\ninput_3=" +
                  file("data/").toUtf8() + "\n");
        MainWindow& w = start();
        QCOMPARE(tabs(w)->currentIndex(), tab_of(Tool::data_to_list));
        QCOMPARE(control<QComboBox>(w, "cboMarginSpaces")->currentIndex(), 1);
        QVERIFY(control<QRadioButton>(w, "optBlankListWithItemNumbers")->isChecked());
        QCOMPARE(control<QLineEdit>(w, "txbNumberOfItems")->text(), QString("12"));
        QVERIFY(control<QCheckBox>(w, "chkCsv")->isChecked());
        QCOMPARE(control<QLineEdit>(w, "txbTitle")->text(), QString("My page"));
        QCOMPARE(control<QLineEdit>(w, "txbCustomFooterFile", HeaderSet::text_to_html)->text(), QString("/h/foot.htm"));
        QCOMPARE(control<QLineEdit>(w, "txbCustomHeaderFile", HeaderSet::html_template)->text(),
                 QString("/h/head.htm"));
        QCOMPARE(w.colour_sets().choice(ColourSet::data_to_table), (ColourChoice{true, 0x102030, 0xF0F0F0}));
        QCOMPARE(w.colour_sets().choice(ColourSet::html_template), (ColourChoice{true, 0xFF, 0xFF00}));
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyInputFile", Tool::data_to_table), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, file("data/"));

        control<QLineEdit>(w, "txbNumberOfItems")->setText("13");
        QTRY_VERIFY(read(window_settings()).contains("format=2"));
        const QByteArray named = read(window_settings());
        QVERIFY(named.contains("tab=data_to_list"));
        QVERIFY(named.contains("input_data_to_table="));
        QVERIFY(named.contains("html_template\\header_file=/h/head.htm"));
        QVERIFY(!named.contains("colours_0"));
    }

    void a_damaged_window_settings_file_gives_the_defaults_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("binary garbage") << QByteArray("\xFF\xFE\x00[[[=\x01\x02\n\x00", 12);
        QTest::newRow("another program's") << QByteArray("[General]\nformat=7\n[window]\ntab=2\n");
        QTest::newRow("values out of range") << QByteArray("[General]\nformat=1\n[window]\ntab=99\ngeometry=junk\n"
                                                           "[controls]\ncboMarginSpaces=999\noptOrderedList=maybe\n"
                                                           "[colours_0]\nuse=yes\ntext=-5\n");
        QTest::newRow("a folder in its place") << QByteArray();
        QTest::newRow("larger than settings are")
            << "[General]\nformat=1\n[window]\ntab=2\n" + QByteArray(1 << 20, '#');
    }

    void a_damaged_window_settings_file_gives_the_defaults()
    {
        QFETCH(QByteArray, contents);
        QDir(files.filePath("config")).mkpath("Orvane");
        if (contents.isEmpty())
            QDir().mkdir(window_settings());
        else
            write("config/Orvane/velm877.conf", contents);
        write("config/Orvane/velm.usr", "\"/a/in.txt\"\r\n");
        MainWindow& w = start();
        QCOMPARE(tabs(w)->currentIndex(), tab_of(Tool::text_to_html));
        // The start values: a margin of 4 spaces, one of the list kinds.
        QCOMPARE(control<QComboBox>(w, "cboMarginSpaces")->currentIndex(), 4);
        QVERIFY(control<QRadioButton>(w, "optOrderedList")->isChecked() ||
                control<QRadioButton>(w, "optUnorderedList")->isChecked());
        QVERIFY(!w.colour_sets().choice(ColourSet::data_to_table).use);
        QCOMPARE(input_field(w, Tool::text_to_html)->text(), QString("/a/in.txt"));
        QVERIFY(scripted.messages.empty());
    }

    // Settings files that are FIFOs would hold the window up for good when
    // read or written: they are ignored, the window starting with the
    // defaults, and never written over. A velm.usr larger than settings are
    // is ignored too, and replaced at the next save.
    void settings_files_that_are_no_files_are_ignored()
    {
        QDir(files.filePath("config")).mkpath("Orvane");
        QCOMPARE(mkfifo(QFile::encodeName(settings()).constData(), 0600), 0);
        QCOMPARE(mkfifo(QFile::encodeName(window_settings()).constData(), 0600), 0);
        MainWindow& w = start();
        QVERIFY(input_field(w, Tool::text_to_html)->text().isEmpty());
        QCOMPARE(control<QComboBox>(w, "cboMarginSpaces")->currentIndex(), 4);
        control<QComboBox>(w, "cboMarginSpaces")->setCurrentIndex(2);
        QTest::qWait(600); // past the save, which passes the FIFOs over
        QVERIFY(QFileInfo(settings()).exists() && !QFileInfo(settings()).isFile());
        QVERIFY(QFileInfo(window_settings()).exists() && !QFileInfo(window_settings()).isFile());

        window.reset();
        QFile::remove(settings());
        write("config/Orvane/velm.usr", "\"/a/in.txt\"\r\n" + QByteArray(1 << 20, 'x'));
        MainWindow& again = start();
        QVERIFY(input_field(again, Tool::text_to_html)->text().isEmpty());
        input_field(again, Tool::text_to_html)->setText("/b/in.txt");
        QTRY_VERIFY(read(settings()).startsWith("\"/b/in.txt\"\r\n"));
        QVERIFY(scripted.messages.empty());
    }

    // A person converts a spreadsheet's CSV, then a README and a C header,
    // one after another: at most one question each (how to view the page),
    // no page overwritten, and after a kill the options as they were left.
    void a_day_of_conversions()
    {
        write("prices.csv", "Item,Price\r\n\"Tea, green\",3.20\r\n");
        write("README", "Velmora\n\nRead me first.\n");
        write("stack.h", "#pragma once\nint push(int);\n");
        MainWindow& w = start();
        std::size_t questions = 0;
        const auto run = [&](Tool tool, const QString& input) {
            show_tab(w, tool);
            QVERIFY(drop(input_field(w, tool), {QUrl::fromLocalFile(file(input))}));
            QVERIFY(run_button(w, tool)->isEnabled());
            const int prompts = prompt.times_asked;
            QTest::mouseClick(run_button(w, tool), Qt::LeftButton);
            QVERIFY(w.output_created(tool));
            QVERIFY2(scripted.messages.size() + std::size_t(prompt.times_asked - prompts) <= questions + 1,
                     qPrintable(scripted.messages.empty() ? QString() : scripted.messages.back().text));
            questions = scripted.messages.size();
        };

        show_tab(w, Tool::data_to_table);
        control<QCheckBox>(w, "chkCsv")->click();
        control<QCheckBox>(w, "chkFirstRowHeader")->click();
        control<QCheckBox>(w, "chkAddHTMLWrapper3")->click();
        run(Tool::data_to_table, "prices.csv");
        QVERIFY(read(file("prices.htm")).contains("<th>Item</th>"));
        run(Tool::text_to_html, "README");
        QVERIFY(read(file("README.htm")).contains("Read me first."));
        show_tab(w, Tool::code_to_html);
        control<QComboBox>(w, "cboMarginSpaces")->setCurrentIndex(2);
        run(Tool::code_to_html, "stack.h");
        QVERIFY(read(file("stack.htm")).contains("int push(int);"));
        QVERIFY(read(file("prices.htm")).contains("Tea, green"));
        QVERIFY(scripted.messages.empty());
        QCOMPARE(prompt.times_asked, 3);

        QTRY_VERIFY(read(window_settings()).contains("code_to_html\\margin_spaces=2"));
        MainWindow& again = restart();
        QCOMPARE(tabs(again)->currentIndex(), tab_of(Tool::code_to_html));
        QCOMPARE(control<QComboBox>(again, "cboMarginSpaces")->currentIndex(), 2);
        QVERIFY(control<QCheckBox>(again, "chkCsv")->isChecked());
        QVERIFY(control<QCheckBox>(again, "chkFirstRowHeader")->isChecked());
        QVERIFY(control<QCheckBox>(again, "chkAddHTMLWrapper3")->isChecked());
        QCOMPARE(output_field(again, Tool::text_to_html)->text(), file("README.htm"));
        // The README's page still follows the next input.
        input_field(again, Tool::text_to_html)->setText(file("NEWS"));
        QCOMPARE(output_field(again, Tool::text_to_html)->text(), file("NEWS.htm"));
    }

private:
    QString settings() const { return files.filePath("config/Orvane/velm.usr"); }
};

QTEST_MAIN(DailyUseTest)
#include "daily_use_test.moc"
