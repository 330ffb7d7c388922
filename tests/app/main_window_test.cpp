// The main window driven as a user drives it, on the offscreen platform, with
// message boxes and file dialogs answered by a script.
#include "shell/link_label.h"
#include "shell/main_window.h"
#include "tablecreator/specify_border_dialog.h"
#include "colours/specify_colors_dialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>


using velmora::MainWindow;
using velmora::MessageAnswer;
using velmora::MessageIcon;
using velmora::test::ScriptedPlatform;


class MainWindowTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private:
    QString settings() const { return files.filePath("config/Orvane/velm.usr"); }

    template <class Widget>
    Widget* find(const char* name) const
    {
        return window->findChild<Widget*>(name);
    }

private slots:
    void init()
    {
        QVERIFY(files.isValid());
        set_up();
    }

    void cleanup() { tear_down(); }

    void first_start_creates_the_folder_with_every_field_empty()
    {
        MainWindow& w = start();
        QVERIFY(QDir(files.filePath("config/Orvane")).exists());
        QCOMPARE(w.windowTitle(), QString("Velmora %1.%2").arg(VELMORA_VERSION_MAJOR).arg(VELMORA_VERSION_MINOR) + "7");
        QCOMPARE(w.SSTab1->currentIndex(), 1);
        for (QLineEdit* field : w.txbInputFile) QVERIFY(field->text().isEmpty());
        for (QLineEdit* field : w.txbOutputFile) QVERIFY(field->text().isEmpty());
        for (QPushButton* button : w.cmdPerformOperation) QVERIFY(!button->isEnabled());
        QCOMPARE(w.SSTab1->tabText(0), QString("HTML &Template"));
        QVERIFY(find<QPushButton>("cmdPerformOperation_5") != nullptr);
        QVERIFY(find<QLabel>("Label2_0")->font().bold());
        QVERIFY(scripted.messages.empty());
    }

    void texts_that_cannot_be_loaded_stop_the_program()
    {
        scripted.program_dir = files.filePath("nowhere");
        window = std::make_unique<MainWindow>();
        QVERIFY(!window->start());
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        // The component itself is missing: it is named, with the reason.
        QVERIFY(scripted.messages[0].text.startsWith("Cannot load the program text component " +
                                                     files.filePath("nowhere/pluvex6")));
        QVERIFY(scripted.messages[0].text.contains("\r\n"));
        QCOMPARE(scripted.messages[0].icon, MessageIcon::stop);
        QVERIFY(scripted.messages[0].title.isEmpty());

        // The component is there, its data file is not.
        QDir(files.path()).mkdir("bare");
        for (const QString& library : QDir(VELM877_FOLDER).entryList({"libpluvex6*"}))
            QFile::copy(QDir(VELM877_FOLDER).filePath(library), files.filePath("bare/" + library));
        scripted.program_dir = files.filePath("bare");
        window = std::make_unique<MainWindow>();
        QVERIFY(!window->start());
        QCOMPARE(scripted.messages.back().text,
                 "Cannot open file containing program text.\r\n" + files.filePath("bare/velm_text.dat"));
    }

    void program_text_failures_name_the_true_line()
    {
        for (const auto& [code, text] : std::vector<std::pair<int, QString>>{
                 {-1100, "String too long at line 100."},
                 {-501, "Missing string at line 1."},
                 {-2000, "Duplicate in program text at line 500."},
                 {-(100000000 + 600), "Missing string at line 600."},
                 {-(200000000 + 501), "String too long at line 501."},
                 {-(300000000 + 12345), "Duplicate in program text at line 12345."},
                 {-5, "Error -5"},
             }) {
            QCOMPARE(velmora::program_text_failure_message(code, "/p/velm_text.dat"), text);
        }
    }

    void a_four_line_settings_file_fills_four_fields()
    {
        QDir(files.filePath("config")).mkdir("Orvane");
        write("config/Orvane/velm.usr", "\"/a/in.txt\"\r\n\"/a/out.htm\"\r\n\"/b/code.c\"\r\n\"/b/code.htm\"\r\n");
        MainWindow& w = start();
        QCOMPARE(w.txbInputFile[0]->text(), QString("/a/in.txt"));
        QCOMPARE(w.txbOutputFile[0]->text(), QString("/a/out.htm"));
        QCOMPARE(w.txbInputFile[1]->text(), QString("/b/code.c"));
        QCOMPARE(w.txbOutputFile[1]->text(), QString("/b/code.htm"));
        QVERIFY(w.txbInputFile[2]->text().isEmpty());
        QVERIFY(w.cmdPerformOperation[0]->isEnabled());
    }

    void a_damaged_settings_file_fills_what_it_can()
    {
        QDir(files.filePath("config")).mkdir("Orvane");
        write("config/Orvane/velm.usr", QByteArray("\"/a/in.txt\"\r\n\xFF\x00garbage\r\n\"/c.txt\"\r\n", 24));
        MainWindow& w = start();
        QCOMPARE(w.txbInputFile[0]->text(), QString("/a/in.txt"));
        QVERIFY(w.txbOutputFile[0]->text().isEmpty());
        QVERIFY(w.txbInputFile[1]->text().isEmpty());
    }

    void quit_writes_the_trimmed_names()
    {
        MainWindow& w = start();
        w.txbInputFile[0]->setText("  /a/in.txt  ");
        w.txbOutputFile[5]->setText("/web/page.htm ");
        QTest::mouseClick(w.cmdQuit[1], Qt::LeftButton);
        QCOMPARE(read(settings()), QByteArray("\"/a/in.txt\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                                  "\"\"\r\n\"\"\r\n\"/web/page.htm\"\r\n"));
        QVERIFY2(scripted.messages.empty(), "only the Table Creator's Quit asks");
    }

    void the_table_creator_quit_asks_and_no_writes_nothing()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(5);
        scripted.answers.push_back(MessageAnswer::no);
        QTest::mouseClick(w.cmdQuit[5], Qt::LeftButton);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].text, QString("Really quit?"));
        QCOMPARE(scripted.messages[0].title, QString("Quit"));
        QVERIFY(!QFile::exists(settings()));
        QVERIFY(w.isVisible());
    }

    void choosing_a_text_input_proposes_the_output_name()
    {
        MainWindow& w = start();
        scripted.chosen_files.push_back("/home/ann/notes.TXT");
        QTest::mouseClick(w.cmdSpecifyInputFile[0], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.at(0).title, QString("Specify input file"));
        QCOMPARE(w.txbInputFile[0]->text(), QString("/home/ann/notes.TXT"));
        QCOMPARE(w.txbOutputFile[0]->text(), QString("/home/ann/notes.htm"));

        scripted.chosen_files.push_back("/home/ann/data.dat");
        QTest::mouseClick(w.cmdSpecifyInputFile[0], Qt::LeftButton);
        QCOMPARE(w.txbOutputFile[0]->text(), QString("/home/ann/notes.htm"));
    }

    void enter_in_the_input_field_moves_to_the_output_chooser()
    {
        MainWindow& w = start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txbInputFile[0]->setFocus();
        QTest::keyClick(w.txbInputFile[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmdSpecifyOutputFile[0]));
        QVERIFY(w.txbInputFile[0]->text().isEmpty());
    }

    void a_header_file_disables_the_page_colours()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(0);
        QVERIFY(w.chkUseSpecifiedColors[1]->isEnabled());
        w.txbCustomHeaderFile[1]->setText("  /web/head.htm ");
        QVERIFY(!w.chkUseSpecifiedColors[1]->isEnabled());
        // Trimmed when the field is left.
        emit w.txbCustomHeaderFile[1]->editingFinished();
        QCOMPARE(w.txbCustomHeaderFile[1]->text(), QString("/web/head.htm"));
        w.RefreshCommandStates();
        QVERIFY(!w.txbTitle->isEnabled());
        w.txbCustomHeaderFile[1]->clear();
        QVERIFY(w.chkUseSpecifiedColors[1]->isEnabled());
    }

    void a_text_file_converts_from_a_click()
    {
        MainWindow& w = start();
        write("notes.txt", "Hello world--this is a test.\n");
        w.txbInputFile[0]->setText(file("notes.txt"));
        w.txbOutputFile[0]->setText(file("notes.htm"));
        QVERIFY(w.cmdPerformOperation[0]->isEnabled());
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QCOMPARE(w.Label2[0]->text(), QString("Conversion successful."));
        QVERIFY(w.blnOutputCreated[0]);
        QVERIFY(read(file("notes.htm")).contains("Hello world &#151; this is a test.\r\n"));
        QVERIFY(scripted.messages.empty());
    }

    void a_utf8_text_file_converts_as_its_characters()
    {
        MainWindow& w = start();
        write("notes.txt", "Caf\xC3\xA9 \xE2\x80\x9Cquotes\xE2\x80\x9D \xC5\x99\n");
        w.txbInputFile[0]->setText(file("notes.txt"));
        w.txbOutputFile[0]->setText(file("notes.htm"));
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QCOMPARE(w.Label2[0]->text(), QString("Conversion successful."));
        QVERIFY(read(file("notes.htm")).contains("Caf&eacute; &#8220;quotes&#8221; &#345;\r\n"));
    }

    void page_colours_reach_the_page()
    {
        MainWindow& w = start();
        write("notes.txt", "x\n");
        w.txbInputFile[0]->setText(file("notes.txt"));
        w.txbOutputFile[0]->setText(file("notes.htm"));
        QTest::mouseClick(w.chkUseSpecifiedColors[2], Qt::LeftButton);
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QVERIFY(read(file("notes.htm")).contains("bgcolor=\"#FFFFFF\" text=\"#000000\""));
    }

    void declining_the_overwrite_leaves_the_old_file()
    {
        MainWindow& w = start();
        write("notes.txt", "new text\n");
        write("notes.htm", "old page");
        w.txbInputFile[0]->setText(file("notes.txt"));
        w.txbOutputFile[0]->setText(file("notes.htm"));
        for (const MessageAnswer answer : {MessageAnswer::no, MessageAnswer::cancel}) {
            scripted.answers.push_back(answer);
            QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
            QCOMPARE(scripted.messages.back().text, QString("Output file exists.  Overwrite?"));
            QCOMPARE(scripted.messages.back().title, QString("Warning"));
            QCOMPARE(read(file("notes.htm")), QByteArray("old page"));
            QVERIFY(w.Label2[0]->text().isEmpty());
        }
    }

    void a_missing_output_folder_is_refused()
    {
        MainWindow& w = start();
        write("notes.txt", "x\n");
        w.txbInputFile[0]->setText(file("notes.txt"));
        w.txbOutputFile[0]->setText(file("missing/notes.htm"));
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].text, QString("Output folder does not exist."));
        QCOMPARE(scripted.messages[0].title, QString("Error"));
        QCOMPARE(scripted.messages[0].icon, MessageIcon::exclamation);
    }

    void an_input_that_is_html_leaves_no_output()
    {
        MainWindow& w = start();
        write("page.txt", "text\n<html>\n");
        w.txbInputFile[0]->setText(file("page.txt"));
        w.txbOutputFile[0]->setText(file("page.htm"));
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QCOMPARE(w.Label2[0]->text(), QString("Input file contains \"<HTML>\" so appears to be HTML, not text. "
                                              "No output file created."));
        // Shown as it stands, not read as markup.
        QCOMPARE(w.Label2[0]->textFormat(), Qt::PlainText);
        QVERIFY(!QFile::exists(file("page.htm")));
        QVERIFY(!w.blnOutputCreated[0]);
    }

    void a_wrong_input_extension_is_refused()
    {
        MainWindow& w = start();
        write("notes.dat", "x\n");
        w.txbInputFile[0]->setText(file("notes.dat") + " ");
        w.txbOutputFile[0]->setText(file("notes.htm"));
        QTest::mouseClick(w.cmdPerformOperation[0], Qt::LeftButton);
        QCOMPARE(w.txbInputFile[0]->text(), file("notes.dat"));
        QCOMPARE(scripted.messages.at(0).text, QString("Input file must have file extension \"txt\"."));
        QCOMPARE(scripted.messages.at(0).title, QString("Invalid file extension"));
        QVERIFY(!QFile::exists(file("notes.htm")));
    }

    void a_template_with_a_missing_header_file()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(0);
        w.txbTitle->setText("My page");
        w.txbOutputFile[5]->setText(file("page.htm"));
        w.txbCustomHeaderFile[1]->setText(file("missing-head.htm"));
        QVERIFY(w.cmdPerformOperation[5]->isEnabled());
        QTest::mouseClick(w.cmdPerformOperation[5], Qt::LeftButton);
        QCOMPARE(w.Label2[5]->text(), QString("Could not open header file (standard header used)."));
        QVERIFY(!w.blnOutputCreated[5]);

        w.txbCustomHeaderFile[1]->clear();
        QTest::mouseClick(w.cmdPerformOperation[5], Qt::LeftButton);
        QCOMPARE(w.Label2[5]->text(), QString("HTML template file successfully created."));
        QVERIFY(read(file("page.htm")).contains("<title>My page</title>"));
    }

    void the_clear_button_empties_its_fields()
    {
        MainWindow& w = start();
        w.txbInputFile[0]->setText("/a/in.txt");
        w.txbOutputFile[0]->setText("/a/out.htm");
        w.txbCustomFooterFile[0]->setText("/a/foot.htm");
        QTest::mouseClick(w.Clear[1], Qt::LeftButton);
        QVERIFY(w.txbInputFile[0]->text().isEmpty());
        QVERIFY(w.txbOutputFile[0]->text().isEmpty());
        QVERIFY(w.txbCustomFooterFile[0]->text().isEmpty());
        QVERIFY(!w.cmdPerformOperation[0]->isEnabled());
    }

    void clearing_refreshes_the_title_and_the_view_buttons()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(0);
        w.txbCustomHeaderFile[1]->setText("/a/head.htm");
        w.txbCustomFooterFile[1]->setText("/a/foot.htm");
        w.RefreshCommandStates();
        QVERIFY(!w.txbTitle->isEnabled());
        QVERIFY(w.cmdViewHeaderFile[1]->isEnabled());
        QTest::mouseClick(w.Clear[0], Qt::LeftButton);
        QVERIFY(w.txbTitle->isEnabled());
        QVERIFY(!w.cmdViewHeaderFile[1]->isEnabled());
        QVERIFY(!w.cmdViewFooterFile[1]->isEnabled());
    }

    void a_blank_inside_a_header_name_can_be_typed()
    {
        MainWindow& w = start();
        QTest::keyClicks(w.txbCustomHeaderFile[0], "my header.htm");
        QCOMPARE(w.txbCustomHeaderFile[0]->text(), QString("my header.htm"));
        QTest::keyClicks(w.txbCustomFooterFile[0], "my footer.htm ");
        emit w.txbCustomFooterFile[0]->editingFinished();
        QCOMPARE(w.txbCustomFooterFile[0]->text(), QString("my footer.htm"));
    }

    void choosers_start_in_the_folder_of_their_field_or_the_last_one()
    {
        MainWindow& w = start();
        QDir(files.path()).mkdir("docs");
        const QString docs = file("docs");
        // Nothing chosen yet and an empty field: the home folder.
        QTest::mouseClick(w.cmdSpecifyOutputFile[0], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, QDir::homePath());
        // The folder of the path in the field.
        w.txbInputFile[0]->setText(docs + "/notes.txt");
        QTest::mouseClick(w.cmdSpecifyInputFile[0], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, docs + "/");
        // Else the folder the last chooser was left in.
        scripted.chosen_files = {file("x.htm")};
        QTest::mouseClick(w.cmdSpecifyOutputFile[1], Qt::LeftButton);
        w.SSTab1->setCurrentIndex(0);
        QTest::mouseClick(w.cmdSpecifyCustomHeaderFile[1], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, files.path() + "/");
        // A field naming a folder that does not exist falls back the same way.
        w.txbCustomFooterFile[1]->setText("/no/such/folder/foot.htm");
        QTest::mouseClick(w.cmdSpecifyCustomFooterFile[1], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, files.path() + "/");
    }

    void the_window_keeps_its_size_and_places()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(4);
        QApplication::processEvents();
        const int width = w.width();
        QTest::mouseClick(w.chkUseSpecifiedColors[0], Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(w.width(), width);

        w.SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        const int guide = w.lblDocumentation[1]->mapTo(&w, QPoint()).y();
        w.Label2[0]->setText("Conversion successful.");
        QApplication::processEvents();
        QCOMPARE(w.lblDocumentation[1]->mapTo(&w, QPoint()).y(), guide);
    }

    void table_colour_button_follows_its_box_from_the_start()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(5);
        QVERIFY(!w.cmdSpecifyColors[3]->isEnabled());
        QTest::mouseClick(w.chkUseSpecifiedColors[3], Qt::LeftButton);
        QVERIFY(w.cmdSpecifyColors[3]->isEnabled());
        QTest::mouseClick(w.chkUseSpecifiedColors[3], Qt::LeftButton);
        QVERIFY(!w.cmdSpecifyColors[3]->isEnabled());
    }

    void a_file_that_cannot_be_opened_is_named()
    {
        MainWindow& w = start();
        w.txbInputFile[0]->setText(file("gone.txt"));
        w.ViewInputFile(0);
        QCOMPARE(scripted.messages.back().text, "Cannot open " + file("gone.txt") + ".\r\nNo such file or directory");
    }

    void enter_in_a_number_box_only_moves_to_accept()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(4);
        QTimer::singleShot(0, [&w] {
            velmora::SpecifyBorderDialog& d = *w.frmSpecifyBorderEtc;
            const auto close = qScopeGuard([&d] {
                if (d.isVisible()) d.reject();
            });
            d.txbBorder->setFocus();
            d.txbBorder->setText("7");
            QTest::keyClick(d.txbBorder, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.cmdAccept);
            QTest::keyClick(d.cmdAccept, Qt::Key_Return);
        });
        QTest::mouseClick(w.cmdSpecifyBorder[0], Qt::LeftButton);
        QCOMPARE(w.intTableBorder[0], 7);

        QTest::mouseClick(w.chkUseSpecifiedColors[0], Qt::LeftButton);
        QTimer::singleShot(0, [&w] {
            velmora::SpecifyColorsDialog& d = *w.frmSpecifyColors;
            const auto close = qScopeGuard([&d] {
                if (d.isVisible()) d.reject();
            });
            d.txbRed[0]->setFocus();
            d.txbRed[0]->setText("40");
            QTest::keyClick(d.txbRed[0], Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.cmdAccept);
            QTest::keyClick(d.cmdAccept, Qt::Key_Enter);
        });
        QTest::mouseClick(w.cmdSpecifyColors[0], Qt::LeftButton);
        QCOMPARE(w.lngTextColors[0], 40);
    }

    void the_upper_colour_arrow_adds()
    {
        MainWindow& w = start();
        w.SSTab1->setCurrentIndex(4);
        QTest::mouseClick(w.chkUseSpecifiedColors[0], Qt::LeftButton);
        QTimer::singleShot(0, [&w] {
            velmora::SpecifyColorsDialog& d = *w.frmSpecifyColors;
            const auto close = qScopeGuard([&d] { d.reject(); });
            QScrollBar* blue = d.vsbBlue[1];
            const auto arrow = [blue](QStyle::SubControl part) {
                QStyleOptionSlider option;
                option.initFrom(blue);
                option.orientation = Qt::Vertical;
                option.minimum = blue->minimum();
                option.maximum = blue->maximum();
                option.sliderPosition = option.sliderValue = blue->value();
                option.singleStep = blue->singleStep();
                option.pageStep = blue->pageStep();
                option.upsideDown = blue->invertedAppearance();
                return blue->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, blue).center();
            };
            QCOMPARE(blue->value(), 255);
            QTest::mouseClick(blue, Qt::LeftButton, {}, arrow(QStyle::SC_ScrollBarAddLine));
            QCOMPARE(blue->value(), 250);
            QCOMPARE(d.txbBlue[1]->text(), QString("250"));
            QTest::mouseClick(blue, Qt::LeftButton, {}, arrow(QStyle::SC_ScrollBarSubLine));
            QCOMPARE(blue->value(), 255);
            QVERIFY(arrow(QStyle::SC_ScrollBarSubLine).y() < arrow(QStyle::SC_ScrollBarAddLine).y());
        });
        QTest::mouseClick(w.cmdSpecifyColors[0], Qt::LeftButton);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
