// The main window driven as a user drives it, on the offscreen platform, with
// message boxes and file dialogs answered by a script.
#include "main_window.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>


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
        QVERIFY(scripted.messages[0].text.startsWith("Cannot open file containing program text.\r\n"));
        QCOMPARE(scripted.messages[0].icon, MessageIcon::stop);
        QVERIFY(scripted.messages[0].title.isEmpty());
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
        QCOMPARE(w.txbCustomHeaderFile[1]->text(), QString("/web/head.htm"));
        QVERIFY(!w.chkUseSpecifiedColors[1]->isEnabled());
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
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
