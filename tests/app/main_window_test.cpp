// The main window driven as a user drives it, on the offscreen platform, with
// message boxes and file dialogs answered by a script.
#include "colours/specify_colors_dialog.h"
#include "common/link_label.h"
#include "controls.h"
#include "shell/main_window.h"
#include "tablecreator/specify_border_dialog.h"
#include "viewing/viewer_window.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using velmora::ColourSet;
using velmora::HeaderSet;
using velmora::LayoutSet;
using velmora::MainWindow;
using velmora::MessageAnswer;
using velmora::MessageIcon;
using velmora::tab_of;
using velmora::Tool;
using velmora::test::control;
using velmora::test::input_field;
using velmora::test::output_field;
using velmora::test::result_line;
using velmora::test::run_button;
using velmora::test::ScriptedPlatform;
using velmora::test::show_tab;
using velmora::test::tabs;
using velmora::test::use_colours_box;

// Drives the main window through its own controls and checks what a user would see: fields, button
// states, result lines, message boxes and the files on disk. A test slot prepares files, settings
// and scripted answers, starts the window, clicks or types, then reads the window,
// scripted.messages and the written page. Answers and chosen files must be queued before the click
// that needs them, because the question is asked and answered inside that click. Slots ending in
// _data fill the rows that the slot of the same name fetches; the two declarations here let enum
// values travel through those rows.
Q_DECLARE_METATYPE(velmora::MessageAnswer)
Q_DECLARE_METATYPE(velmora::Tool)

namespace {

// The controls these tests use most, by the tool or set they belong to.
QLineEdit* header(MainWindow& w, HeaderSet set) { return control<QLineEdit>(w, "txbCustomHeaderFile", set); }
QLineEdit* footer(MainWindow& w, HeaderSet set) { return control<QLineEdit>(w, "txbCustomFooterFile", set); }
// Found by name alone, without an index, unlike the header and footer fields, which are told apart
// by their set.
QLineEdit* title(MainWindow& w) { return control<QLineEdit>(w, "txbTitle"); }
// The button that opens the colour dialog for one set. Tests that click it tick that set's box
// first, because it is disabled while the box is clear.
QPushButton* colours_button(MainWindow& w, ColourSet set) { return control<QPushButton>(w, "cmdSpecifyColors", set); }

} // namespace

// QObject has to be the first base, as moc requires with multiple inheritance. The fixture
// supplies what the slots share: the window, the temporary folder and the scripted platform. Qt
// Test uses one object for the whole run, so whatever a slot changes must be put back by cleanup
// or by the slot's own guard.
class MainWindowTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private:
    // The settings file inside the test's folder. Tests write it before start() to imitate an
    // earlier session, or check its existence and bytes to learn whether quitting saved anything.
    QString settings() const { return files.filePath("config/Orvane/velm.usr"); }

private slots:
    // Qt Test calls this before each test function, and again for each data row, so rows do not
    // inherit one another's window or files.
    void init()
    {
        // A failure returns from init at once, and Qt Test then skips the test function, so
        // nothing runs without a folder to work in.
        QVERIFY(files.isValid());
        set_up();
    }

    // Called after a test function even when a failed check made it return early, so tests need no
    // teardown of their own on those paths.
    void cleanup() { tear_down(); }

    void first_start_creates_the_folder_with_every_field_empty()
    {
        MainWindow& w = start();
        QVERIFY(QDir(files.filePath("config/Orvane")).exists());
        // The title is checked in pieces: it begins with program text 11 and a space, holds the
        // major version somewhere, and ends in "7".
        QVERIFY(w.windowTitle().startsWith(w.GetProgramText(11) + " "));
        QVERIFY(w.windowTitle().contains(QString::number(VELMORA_VERSION_MAJOR)));
        QVERIFY(w.windowTitle().endsWith("7"));
        QCOMPARE(tabs(w)->currentIndex(), tab_of(Tool::text_to_html));
        for (const Tool tool : velmora::all_tools) {
            // The input field is looked up only for tools that read a file; output field and run
            // button are expected for the whole list. With the names empty, no tool may be run.
            if (velmora::reads_input_file(tool)) QVERIFY(input_field(w, tool)->text().isEmpty());
            QVERIFY(output_field(w, tool)->text().isEmpty());
            QVERIFY(!run_button(w, tool)->isEnabled());
        }
        // The ampersand is part of the stored tab text: Qt shows it as an underlined T and takes
        // Alt+T as the shortcut, so the comparison has to include it.
        QCOMPARE(tabs(w)->tabText(tab_of(Tool::html_template)), QString("HTML &Template"));
        // The controls keep their numbered names.
        QVERIFY(control<QPushButton>(w, "cmdPerformOperation_5") != nullptr);
        QVERIFY(result_line(w, Tool::text_to_html)->font().bold());
        QVERIFY(scripted.messages.empty());
    }

    // Two failures are told apart by their message: the component that cannot be loaded, and a
    // loaded component whose data file is absent. In both, start() returns false after one
    // message, and the caller is expected to end the program.
    void texts_that_cannot_be_loaded_stop_the_program()
    {
        // Set before the window is made, so that the window looks in a folder that was never
        // created.
        scripted.program_dir = files.filePath("nowhere");
        // Built directly instead of through the fixture's start(), because here the false result
        // of the window's own start() is what is being tested.
        window = std::make_unique<MainWindow>();
        QVERIFY(!window->start());
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        // The component itself is missing: it is named, with the reason.
        QVERIFY(scripted.messages[0].text.startsWith("Cannot load the program text component " +
                                                     files.filePath("nowhere/pluvex6")));
        // A line break parts the component's name from the loader's reason. The reason's wording
        // belongs to the system, so it is not compared.
        QVERIFY(scripted.messages[0].text.contains("\r\n"));
        QCOMPARE(scripted.messages[0].icon, MessageIcon::stop);
        QVERIFY(scripted.messages[0].title.isEmpty());

        // The component is there, its data file is not.
        QDir(files.path()).mkdir("bare");
        // The wildcard takes the library whatever follows its base name. The data file does not
        // match it, which leaves the new folder with the component alone.
        for (const QString& library : QDir(VELM877_FOLDER).entryList({"libpluvex6*"}))
            QFile::copy(QDir(VELM877_FOLDER).filePath(library), files.filePath("bare/" + library));
        scripted.program_dir = files.filePath("bare");
        window = std::make_unique<MainWindow>();
        QVERIFY(!window->start());
        // The first window's message is still in the list, so the newest one is read from the
        // back. This text is the program's own throughout and can be compared whole.
        QCOMPARE(scripted.messages.back().text,
                 "Cannot open file containing program text.\r\n" + files.filePath("bare/velm_text.dat"));
    }

    // The settings file holds one quoted name to a line, in a fixed order: input and output of
    // Text to HTML, then input and output of Code to HTML. A file that ends early is accepted, and
    // the fields past its end stay empty.
    void a_four_line_settings_file_fills_four_fields()
    {
        // The folder and file must exist before start(), which is where the names are read.
        QDir(files.filePath("config")).mkdir("Orvane");
        write("config/Orvane/velm.usr", "\"/a/in.txt\"\r\n\"/a/out.htm\"\r\n\"/b/code.c\"\r\n\"/b/code.htm\"\r\n");
        MainWindow& w = start();
        QCOMPARE(input_field(w, Tool::text_to_html)->text(), QString("/a/in.txt"));
        QCOMPARE(output_field(w, Tool::text_to_html)->text(), QString("/a/out.htm"));
        QCOMPARE(input_field(w, Tool::code_to_html)->text(), QString("/b/code.c"));
        QCOMPARE(output_field(w, Tool::code_to_html)->text(), QString("/b/code.htm"));
        QVERIFY(input_field(w, Tool::data_to_list)->text().isEmpty());
        // Two restored names are enough to enable the button. Neither file exists, so the button's
        // state does not depend on the disk.
        QVERIFY(run_button(w, Tool::text_to_html)->isEnabled());
    }

    void a_damaged_settings_file_fills_what_it_can()
    {
        QDir(files.filePath("config")).mkdir("Orvane");
        // The length is given because the data holds a zero byte, at which a plain C string would
        // end. The first line takes 11 characters and a line break, 13 bytes; the damaged one
        // takes FF, zero, "garbage" and a line break, 11 bytes. That makes 24, so the array ends
        // there and the last name is not part of it.
        write("config/Orvane/velm.usr", QByteArray("\"/a/in.txt\"\r\n\xFF\x00garbage\r\n\"/c.txt\"\r\n", 24));
        MainWindow& w = start();
        QCOMPARE(input_field(w, Tool::text_to_html)->text(), QString("/a/in.txt"));
        // The unreadable line costs only its own field: the name before it was still taken, and
        // start() did not fail over it.
        QVERIFY(output_field(w, Tool::text_to_html)->text().isEmpty());
        QVERIFY(input_field(w, Tool::code_to_html)->text().isEmpty());
    }

    // The file has ten lines, written even where a field is empty, so that a name's position tells
    // which field it belongs to. Here the first two hold the Text to HTML pair, seven empty ones
    // follow, and the template's output comes tenth.
    void quit_writes_the_trimmed_names()
    {
        MainWindow& w = start();
        // Setting the input also fills the output field, so "/a/in.htm" appears in the file
        // without having been entered. The blanks around the name are left in on purpose, to be
        // trimmed on saving.
        input_field(w, Tool::text_to_html)->setText("  /a/in.txt  ");
        output_field(w, Tool::html_template)->setText("/web/page.htm ");
        QTest::mouseClick(control<QPushButton>(w, "cmdQuit", tab_of(Tool::text_to_html)), Qt::LeftButton);
        // The output followed the input.
        QCOMPARE(read(settings()),
                 QByteArray("\"/a/in.txt\"\r\n\"/a/in.htm\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                            "\"\"\r\n\"\"\r\n\"/web/page.htm\"\r\n"));
        QVERIFY2(scripted.messages.empty(), "only the Table Creator's Quit asks");
    }

    void the_table_creator_asks_once_before_quitting_data()
    {
        QTest::addColumn<bool>("close_box"); // the window's close box, else the tab's Quit
        QTest::newRow("Quit") << false;
        QTest::newRow("closing the window") << true;
    }

    // On the Table Creator's tab, Quit and the close box ask the same
    // question, once; No leaves everything as it was, the settings file
    // unwritten, and "Don't ask again" is kept for the next start.
    void the_table_creator_asks_once_before_quitting()
    {
        QFETCH(bool, close_box);
        // Both ways out run to their end before this returns: close() delivers the close event
        // directly, and the click runs the button's handler. The message count can therefore be
        // checked straight after.
        const auto leave = [close_box](MainWindow& w) {
            if (close_box)
                w.close();
            else
                QTest::mouseClick(control<QPushButton>(w, "cmdQuit", tab_of(Tool::table_creator)), Qt::LeftButton);
        };
        MainWindow& w = start();
        show_tab(w, Tool::table_creator);
        // Queued first, because the question comes up and is answered within leave().
        scripted.answers.push_back(MessageAnswer::no);
        leave(w);
        // One message, not two: Quit leads to closing the window as well, and the question must
        // not be repeated on that second step.
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].text, QString("Really quit?"));
        QCOMPARE(scripted.messages[0].title, QString("Quit"));
        QCOMPARE(scripted.messages[0].buttons, velmora::MessageButtons::yes_no);
        QCOMPARE(scripted.messages[0].check_box, QString("&Don't ask again"));
        QVERIFY(!QFile::exists(settings()));
        QVERIFY(w.isVisible());

        // The box is reported as ticked from here on. No second answer is queued; the script's own
        // reply to an empty queue lets the window quit, as the checks below show.
        scripted.check_box_checked = true;
        leave(w);
        QCOMPARE(scripted.messages.size(), std::size_t(2));
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(settings()));

        // The first window is destroyed before the next start, so the second one can know about
        // the ticked box only from what was stored.
        window.reset();
        MainWindow& again = start();
        show_tab(again, Tool::table_creator);
        leave(again);
        // Still two messages in total, so the new window closed without asking.
        QCOMPARE(scripted.messages.size(), std::size_t(2));
        QVERIFY(!again.isVisible());
    }

    void choosing_an_input_proposes_the_output_name()
    {
        MainWindow& w = start();
        QPushButton* choose = control<QPushButton>(w, "cmdSpecifyInputFile", Tool::text_to_html);
        // The file dialog will return this name. The upper-case extension shows that the proposal
        // replaces an extension in any case: "notes.TXT" becomes "notes.htm", not "notes.TXT.htm".
        scripted.chosen_files.push_back("/home/ann/notes.TXT");
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(scripted.dialogs.at(0).title, QString("Specify input file"));
        QCOMPARE(scripted.dialogs.at(0).filter, QString("All files (*);;Text files (*.txt *.text *.md *.eml *.mbox)"));
        QCOMPARE(input_field(w, Tool::text_to_html)->text(), QString("/home/ann/notes.TXT"));
        QCOMPARE(output_field(w, Tool::text_to_html)->text(), QString("/home/ann/notes.htm"));

        // Any input names the page, not only a text file.
        scripted.chosen_files.push_back("/home/ann/data.dat");
        // The output field already holds the first proposal, and a new input replaces it:
        // "notes.htm" gives way to "data.htm".
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(output_field(w, Tool::text_to_html)->text(), QString("/home/ann/data.htm"));
    }

    void enter_in_the_input_field_moves_to_the_output_chooser()
    {
        MainWindow& w = start();
        // Keyboard focus belongs to the active window. Without this wait
        // QApplication::focusWidget() could still be null when it is compared below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* field = input_field(w, Tool::text_to_html);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        // The button is cast to QWidget* because QCOMPARE needs both sides to have the same type.
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QPushButton>(w, "cmdSpecifyOutputFile", Tool::text_to_html)));
        QVERIFY(field->text().isEmpty());
    }

    // A header file of the user's own brings its own head and body tag, so the page colours and
    // the title cannot apply while one is named. Clearing the field gives the colours back at
    // once.
    void a_header_file_disables_the_page_colours()
    {
        MainWindow& w = start();
        show_tab(w, Tool::html_template);
        QCheckBox* colours = use_colours_box(w, ColourSet::html_template);
        QLineEdit* head = header(w, HeaderSet::html_template);
        QVERIFY(colours->isEnabled());
        // setText raises the change signal but not editingFinished. The colours box must therefore
        // react to the change alone, while trimming waits for the signal sent by hand below.
        head->setText("  /web/head.htm ");
        QVERIFY(!colours->isEnabled());
        // Trimmed when the field is left.
        emit head->editingFinished();
        QCOMPARE(head->text(), QString("/web/head.htm"));
        // Called directly so that the title's state is up to date when it is checked, whenever the
        // window would refresh it by itself.
        w.refresh_command_states();
        QVERIFY(!title(w)->isEnabled());
        head->clear();
        QVERIFY(colours->isEnabled());
    }

    void a_text_file_converts_from_a_click()
    {
        MainWindow& w = start();
        // The byte EF before "ve" is "ï" in Windows-1252 and does not form valid UTF-8, so this
        // input takes the Windows-1252 path. The line also holds a double hyphen and a link with
        // an ampersand, which the checks follow into the page.
        write("notes.txt", "Hello world--this is a test.\nna\xEFve see https://a.org/?x=1&y=2\n");
        input_field(w, Tool::text_to_html)->setText(file("notes.txt"));
        output_field(w, Tool::text_to_html)->setText(file("notes.htm"));
        QVERIFY(run_button(w, Tool::text_to_html)->isEnabled());
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::text_to_html)->text(), QString("Conversion successful."));
        // The flag is checked apart from the result line, since the two are separate outcomes of a
        // run and other tests expect the flag to be false after a failure.
        QVERIFY(w.output_created(Tool::text_to_html));
        QVERIFY(read(file("notes.htm")).contains("Hello world &#151; this is a test.\r\n"));
        // The window asks for the mended page: "ï" as itself, a link escaped once.
        QVERIFY(
            read(file("notes.htm"))
                .contains("na&iuml;ve see <a href=\"https://a.org/?x=1&amp;y=2\">https://a.org/?x=1&amp;y=2</a>\r\n"));
        QVERIFY(scripted.messages.empty());
    }

    // A UTF-8 text gives a UTF-8 page that says so, and the viewer shows its
    // characters as a browser does.
    void a_utf8_text_file_converts_into_a_utf8_page()
    {
        MainWindow& w = start();
        // The text holds "é", curly quotes and "ř". They are written as bytes so that the test
        // does not depend on the encoding of this source file.
        write("notes.txt", "Caf\xC3\xA9 \xE2\x80\x9Cquotes\xE2\x80\x9D \xC5\x99\n");
        const QString page = file(QString::fromUtf8("caf\xC3\xA9.htm"));
        input_field(w, Tool::text_to_html)->setText(file("notes.txt"));
        output_field(w, Tool::text_to_html)->setText(page);
        // Chosen before the viewer loads the page, so that its text box holds the page's code; the
        // last check looks for the title tag in it.
        prompt.answer = velmora::test::PromptAnswerer::Answer::as_html_code;
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::text_to_html)->text(), QString("Conversion successful."));
        const QByteArray bytes = read(page);
        QVERIFY(bytes.contains("<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                               "\r\n<title>caf\xC3\xA9.htm</title>"));
        // Three ways of writing a character in one line: "é" has a named entity, the curly quotes
        // become &#8220; and &#8221;, and "ř" stays as its two UTF-8 bytes, C5 99. The line feed
        // of the input becomes CR LF.
        QVERIFY(bytes.contains("Caf&eacute; &#8220;quotes&#8221; \xC5\x99\r\n"));
        auto* viewer = control<velmora::ViewerWindow>(w, "frmView");
        viewer->load_file();
        QVERIFY(control<QPlainTextEdit>(*viewer, "txbText1")
                    ->toPlainText()
                    .contains(QString::fromUtf8("<title>caf\xC3\xA9.htm</title>")));
    }

    // A page made from no file follows the locale: a template on a UTF-8
    // locale is UTF-8, on the C locale Windows-1252 as always.
    void a_template_follows_the_locale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("head");
        // The same title, "Café", is expected as the single byte E9 here and as C3 A9 in the other
        // row. That row also asks for the charset line directly before the title, so encoding and
        // declaration have to agree.
        QTest::newRow("C") << QByteArray("C") << QByteArray("<title>Caf\xE9</title>");
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8")
                                 << QByteArray("charset=utf-8\">\r\n<title>Caf\xC3\xA9</title>");
    }

    void a_template_follows_the_locale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, head);
        const QByteArray before = qgetenv("LC_ALL");
        // Set before the window is made and kept until after the click, so the locale holds both
        // at start-up and when the page is written.
        qputenv("LC_ALL", locale);
        // Restores the variable on each way out, including the early return of a failed check;
        // otherwise later tests would run in this row's locale. If it was unset before, it comes
        // back as an empty string, which locale lookup treats like an unset one.
        const auto restore = qScopeGuard([&] { qputenv("LC_ALL", before); });
        MainWindow& w = start();
        show_tab(w, Tool::html_template);
        title(w)->setText(QString::fromUtf8("Caf\xC3\xA9"));
        output_field(w, Tool::html_template)->setText(file("page.htm"));
        QTest::mouseClick(run_button(w, Tool::html_template), Qt::LeftButton);
        // The page itself is printed when the check fails, because the wrong bytes say more than
        // the failed condition.
        QVERIFY2(read(file("page.htm")).contains(head), read(file("page.htm")).constData());
    }

    void page_colours_reach_the_page()
    {
        MainWindow& w = start();
        write("notes.txt", "x\n");
        input_field(w, Tool::text_to_html)->setText(file("notes.txt"));
        output_field(w, Tool::text_to_html)->setText(file("notes.htm"));
        // Only the box is ticked and no colour dialog is opened, so the page must carry the
        // starting choice: white background, black text.
        QTest::mouseClick(use_colours_box(w, ColourSet::text_to_html), Qt::LeftButton);
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QVERIFY(read(file("notes.htm")).contains("bgcolor=\"#FFFFFF\" text=\"#000000\""));
    }

    void declining_the_overwrite_leaves_the_old_file_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("No") << MessageAnswer::no;
        // Escape arrives as cancel although the box offers only Yes and No. Anything but a Yes has
        // to keep the old file.
        QTest::newRow("closed by Escape") << MessageAnswer::cancel;
    }

    void declining_the_overwrite_leaves_the_old_file()
    {
        QFETCH(MessageAnswer, answer);
        MainWindow& w = start();
        write("notes.txt", "new text\n");
        write("notes.htm", "old page");
        input_field(w, Tool::text_to_html)->setText(file("notes.txt"));
        output_field(w, Tool::text_to_html)->setText(file("notes.htm"));
        // Must be in the queue before the click, which asks the question as soon as it finds the
        // old page.
        scripted.answers.push_back(answer);
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(scripted.messages.back().text, "Output file " + file("notes.htm") + " exists.  Overwrite?");
        QCOMPARE(scripted.messages.back().title, QString("Warning"));
        // Yes writes the page, No leaves the file: no third answer.
        QCOMPARE(scripted.messages.back().buttons, velmora::MessageButtons::yes_no);
        QCOMPARE(read(file("notes.htm")), QByteArray("old page"));
        // A declined run is not a failed one, so the result line stays empty instead of reporting
        // an error.
        QVERIFY(result_line(w, Tool::text_to_html)->text().isEmpty());
    }

    void a_missing_output_folder_is_offered_for_creation_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("folder");  // within the test's folder
        QTest::addColumn<QString>("failure"); // the second message; empty when the page is written
        QTest::newRow("No") << MessageAnswer::no << "missing/deeper"
                            << "";
        QTest::newRow("Yes, two levels made") << MessageAnswer::yes << "missing/deeper"
                                              << "";
        // A name longer than any file system takes.
        QTest::newRow("Yes, failing") << MessageAnswer::yes << QString(300, u'x') + "/deeper"
                                      << "Could not create folder";
    }

    // One body serves three outcomes: declined, created, and creation failed. The first message is
    // the same for all; the second is looked for only in the row that names a failure.
    void a_missing_output_folder_is_offered_for_creation()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, folder);
        QFETCH(QString, failure);
        MainWindow& w = start();
        write("notes.txt", "x\n");
        input_field(w, Tool::text_to_html)->setText(file("notes.txt"));
        const QString page = file(folder + "/notes.htm");
        output_field(w, Tool::text_to_html)->setText(page);
        // One Yes covers both missing levels: "missing" and "missing/deeper" are made after a
        // single question.
        scripted.answers.push_back(answer);
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(scripted.messages.at(0).text, "Output folder " + file(folder) + "/ does not exist.  Create it?");
        QCOMPARE(scripted.messages.at(0).icon, MessageIcon::question);
        if (!failure.isEmpty()) {
            // The folder is named with its closing slash, then a colon and the system's reason,
            // which is left out of the comparison because its wording is not the program's.
            QVERIFY(scripted.messages.at(1).text.startsWith(failure + " " + file(folder) + "/: "));
            QCOMPARE(scripted.messages.at(1).title, QString("Error"));
        }
        // The page exists exactly when the user agreed and the folder could be made; the result
        // line must tell the same story as the disk.
        const bool made = answer == MessageAnswer::yes && failure.isEmpty();
        QCOMPARE(QFile::exists(page), made);
        QCOMPARE(result_line(w, Tool::text_to_html)->text(), made ? QString("Conversion successful.") : QString());
    }

    // An output folder below a file cannot be made: no offer to make it.
    void an_output_folder_under_a_file_is_refused()
    {
        MainWindow& w = start();
        // write() also returns the full name of the file it made, which goes straight into the
        // field.
        input_field(w, Tool::text_to_html)->setText(write("notes.txt", "x\n"));
        output_field(w, Tool::text_to_html)->setText(file("notes.txt/deeper/notes.htm"));
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        // A single message with just an OK button: asking first and failing afterwards would give
        // two.
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        // The text names both the folder that was wanted and the part of its path that stands in
        // the way, here "notes.txt", a file where a folder would be needed.
        QCOMPARE(scripted.messages[0].text, "Output folder " + file("notes.txt/deeper/") +
                                                " cannot be made: " + file("notes.txt") + " is a file, not a folder.");
        QCOMPARE(scripted.messages[0].buttons, velmora::MessageButtons::ok);
        QCOMPARE(read(file("notes.txt")), QByteArray("x\n"));
        QVERIFY(result_line(w, Tool::text_to_html)->text().isEmpty());
    }

    void an_input_that_is_html_leaves_no_output()
    {
        MainWindow& w = start();
        // The tag is in lower case and on the second line, while the message speaks of "<HTML>".
        // The check therefore ignores case and is not limited to the start of the file.
        write("page.txt", "text\n<html>\n");
        input_field(w, Tool::text_to_html)->setText(file("page.txt"));
        output_field(w, Tool::text_to_html)->setText(file("page.htm"));
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QLabel* outcome = result_line(w, Tool::text_to_html);
        QCOMPARE(outcome->text(), QString("Input file contains \"<HTML>\" so appears to be HTML, not text. "
                                          "No output file created."));
        // Shown as it stands, not read as markup.
        QCOMPARE(outcome->textFormat(), Qt::PlainText);
        // The outcome is known only from the contents, yet no partial page may be left under the
        // output name.
        QVERIFY(!QFile::exists(file("page.htm")));
        QVERIFY(!w.output_created(Tool::text_to_html));
    }

    // Any input is converted but a page: the input's own name gives the
    // page's.
    void inputs_of_any_name_but_a_page_convert_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("page"); // empty when the input is refused
        QTest::newRow("Data to Table, a spreadsheet's .csv")
            << Tool::data_to_table << "prices.csv" << QByteArray("Tea,3.20\n") << "prices.htm";
        // Without an extension to replace, ".htm" is added to the whole name.
        QTest::newRow("Text to HTML, a README")
            << Tool::text_to_html << "README" << QByteArray("Read me.\n") << "README.htm";
        QTest::newRow("Text to HTML, Markdown")
            << Tool::text_to_html << "notes.md" << QByteArray("# Notes\n") << "notes.htm";
        // The leading dot marks a hidden file and does not begin an extension, so ".items" becomes
        // ".items.htm" and not ".htm".
        QTest::newRow("Data to List, a hidden file")
            << Tool::data_to_list << ".items" << QByteArray("a\nb\n") << ".items.htm";
        // Code to HTML takes a page as input, since showing a page's source is a proper use of it.
        // The output "page.htm" differs from the input "page.html", so the source is not
        // overwritten.
        QTest::newRow("Code to HTML, a page's code")
            << Tool::code_to_html << "page.html" << QByteArray("<p>x</p>\n") << "page.htm";
        // The upper-case extension has to be recognised too.
        QTest::newRow("Text to HTML, a page refused")
            << Tool::text_to_html << "page.HTM" << QByteArray("<p>x</p>\n") << "";
        QTest::newRow("Data to Table, a page refused")
            << Tool::data_to_table << "table.html" << QByteArray("<table>\n") << "";
    }

    void inputs_of_any_name_but_a_page_convert()
    {
        QFETCH(Tool, tool);
        QFETCH(QString, input);
        QFETCH(QByteArray, contents);
        QFETCH(QString, page);
        MainWindow& w = start();
        show_tab(w, tool);
        write(input, contents);
        // A trailing space is trimmed from the field before the checks.
        input_field(w, tool)->setText(file(input) + " ");
        // Enabled with only the input set, because the output name was proposed from it. This
        // holds for the refused rows as well: the refusal comes on the click, not by disabling the
        // button.
        QVERIFY(run_button(w, tool)->isEnabled());
        QTest::mouseClick(run_button(w, tool), Qt::LeftButton);
        QCOMPARE(input_field(w, tool)->text(), file(input));
        // Refused rows end here, after checking that one message explained why and that no output
        // was counted.
        if (page.isEmpty()) {
            QCOMPARE(scripted.messages.size(), std::size_t(1));
            QCOMPARE(scripted.messages[0].text, "Input file " + file(input) +
                                                    " is an HTML page already (extension \"htm\" or \"html\"). "
                                                    "Choose the file to make a page of.");
            QCOMPARE(scripted.messages[0].title, QString("Invalid file extension"));
            QVERIFY(!w.output_created(tool));
            return;
        }
        QCOMPARE(output_field(w, tool)->text(), file(page));
        QVERIFY(scripted.messages.empty());
        QVERIFY(w.output_created(tool));
        QVERIFY(QFile::exists(file(page)));
    }

    // A page's title is written in the page's own encoding: a Windows-1252
    // page made from a file whose name holds "é" has "é" in Windows-1252,
    // and a character Windows-1252 lacks as a numeric reference.
    void names_in_a_page_follow_its_encoding_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("contents"); // UTF-8 contents make a UTF-8 page
        QTest::addColumn<QByteArray>("title");
        // "é" is the byte E9 in Windows-1252. "ř" is not in that set, so it is written as its code
        // point, hexadecimal 159, which is 345 in decimal. The contents are plain ASCII, which
        // leaves the page in Windows-1252.
        QTest::newRow("Text to HTML") << Tool::text_to_html << "notes.txt"
                                      << QString::fromUtf8("caf\xC3\xA9 \xC5\x99.htm") << QByteArray("plain text\n")
                                      << QByteArray("<title>caf\xE9 &#345;.htm</title>");
        // Code to HTML puts both names in the title, so the input name must be converted as well
        // as the output name.
        QTest::newRow("Code to HTML, both names")
            << Tool::code_to_html << QString::fromUtf8("\xC3\xA9t\xC3\xA9.c")
            << QString::fromUtf8("\xC3\xA9t\xC3\xA9.htm") << QByteArray("plain text\n")
            << QByteArray("<title>\xE9t\xE9.c converted to \xE9t\xE9.htm</title>");
        // The same "é" in the name now stays as C3 A9, because the "è" in the contents makes this
        // a UTF-8 page. The contents decide the encoding, and the names follow it.
        QTest::newRow("Text to HTML, a UTF-8 page")
            << Tool::text_to_html << "notes.txt" << QString::fromUtf8("caf\xC3\xA9.htm") << QByteArray("cr\xC3\xA8me\n")
            << QByteArray("<title>caf\xC3\xA9.htm</title>");
    }

    void names_in_a_page_follow_its_encoding()
    {
        QFETCH(Tool, tool);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, title);
        // The links that carry the names go in a temporary folder of the
        // test's own, which is to be empty afterwards.
        QDir(files.path()).mkdir("tmp");
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(file("tmp")));
        // Puts the variable back even if a check below returns early; later tests would otherwise
        // use a temporary folder that is gone with this test's files.
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", before); });
        MainWindow& w = start();
        show_tab(w, tool);
        input_field(w, tool)->setText(write(input, contents));
        output_field(w, tool)->setText(file(output));
        QTest::mouseClick(run_button(w, tool), Qt::LeftButton);
        QVERIFY(w.output_created(tool));
        const QByteArray page = read(file(output));
        // Compared as bytes, not as decoded text, since the bytes of the name are what is being
        // tested.
        QVERIFY2(page.contains(title), page.constData());
        // The charset line has to be there exactly when the contents are not the plain ASCII
        // sample, so a missing line and a needless one both fail.
        QCOMPARE(page.contains("charset=utf-8"), contents != "plain text\n");
        // Qt leaves hidden entries and broken links out of a listing unless asked: Hidden brings
        // in the first, System the second. Without these flags a leftover link whose target is
        // gone would go unnoticed.
        QVERIFY(QDir(file("tmp")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden));
    }

    void a_template_with_a_missing_header_file()
    {
        MainWindow& w = start();
        show_tab(w, Tool::html_template);
        // Entered before the header is named, because a header disables the title field. The text
        // survives that and is used in the second run.
        title(w)->setText("My page");
        output_field(w, Tool::html_template)->setText(file("page.htm"));
        header(w, HeaderSet::html_template)->setText(file("missing-head.htm"));
        // The button does not look whether the header file exists; that comes out when the run
        // tries to open it.
        QVERIFY(run_button(w, Tool::html_template)->isEnabled());
        QTest::mouseClick(run_button(w, Tool::html_template), Qt::LeftButton);
        // The file is named, with the system's reason.
        QCOMPARE(result_line(w, Tool::html_template)->text(), "Could not open header file (standard header used). \"" +
                                                                  file("missing-head.htm") +
                                                                  "\": No such file or directory.");
        QVERIFY(!w.output_created(Tool::html_template));

        // With the header gone, the same window must recover: the old message is replaced and the
        // page is made with the title entered earlier.
        header(w, HeaderSet::html_template)->clear();
        QTest::mouseClick(run_button(w, Tool::html_template), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::html_template)->text(), QString("HTML template file successfully created."));
        QVERIFY(read(file("page.htm")).contains("<title>My page</title>"));
    }

    // A run that fails on a file names it, with the system's reason.
    void a_failed_run_names_the_file_and_why_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QString>("input");   // made unless it is "gone.txt"
        QTest::addColumn<QString>("output");  // made as a folder when it is "folder.htm"
        QTest::addColumn<QString>("caption"); // %1: the file's full name
        QTest::addColumn<QString>("named");
        QTest::newRow("Text to HTML, the input gone") << Tool::text_to_html << "gone.txt"
                                                      << "a.htm"
                                                      << "Could not open input file. \"%1\": No such file or directory."
                                                      << "gone.txt";
        // A folder with the output's name passes as an existing path but cannot be opened for
        // writing. The reason "It is a folder" is given in place of a general error.
        QTest::newRow("Data to Table, the output a folder") << Tool::data_to_table << "data.txt"
                                                            << "folder.htm"
                                                            << "Could not open output file. \"%1\": It is a folder."
                                                            << "folder.htm";
        QTest::newRow("Code to HTML, the output a folder") << Tool::code_to_html << "code.txt"
                                                           << "folder.htm"
                                                           << "Could not open output file. \"%1\": It is a folder."
                                                           << "folder.htm";
    }

    void a_failed_run_names_the_file_and_why()
    {
        QFETCH(Tool, tool);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, caption);
        QFETCH(QString, named);
        MainWindow& w = start();
        show_tab(w, tool);
        // The names "gone.txt" and "folder.htm" steer the preparation: the first is left unmade,
        // the second is made as a folder. A new row has to use these exact names to get the same
        // effect.
        if (input != "gone.txt") write(input, "x\n");
        if (output == "folder.htm") QDir(files.path()).mkdir(output);
        input_field(w, tool)->setText(file(input));
        output_field(w, tool)->setText(file(output));
        QTest::mouseClick(run_button(w, tool), Qt::LeftButton);
        // The full name takes the place of %1. The whole line is compared, so file, reason and
        // closing full stop must be right together.
        QCOMPARE(result_line(w, tool)->text(), caption.arg(file(named)));
        QVERIFY(!w.output_created(tool));
    }

    // A read error is no end of the input: the run fails, names the file and
    // why, and leaves the old page. /proc/self/mem opens, and its first read
    // fails.
    void a_run_whose_input_cannot_be_read_fails_data()
    {
        QTest::addColumn<Tool>("tool");
        // These are the tools that read an input file in this test. The row is named after the
        // enum's number; the temporary string may end with the statement because newRow keeps its
        // own copy of the name.
        for (const Tool tool : {Tool::text_to_html, Tool::code_to_html, Tool::data_to_list, Tool::data_to_table})
            QTest::newRow(std::to_string(static_cast<int>(tool)).c_str()) << tool;
    }

    void a_run_whose_input_cannot_be_read_fails()
    {
        QFETCH(Tool, tool);
        MainWindow& w = start();
        show_tab(w, tool);
        // An existing page is needed to show that it survives. No answer is queued for the
        // overwrite question; the script's own reply lets the run go on to the failing read.
        write("page.htm", "old page");
        input_field(w, tool)->setText("/proc/self/mem");
        output_field(w, tool)->setText(file("page.htm"));
        QTest::mouseClick(run_button(w, tool), Qt::LeftButton);
        QCOMPARE(result_line(w, tool)->text(),
                 QString("Could not read input file. \"/proc/self/mem\": Input/output error."));
        QVERIFY(!w.output_created(tool));
        // The old bytes are still there, so the output must not be emptied before the input has
        // been read without error.
        QCOMPARE(read(file("page.htm")), QByteArray("old page"));
    }

    void the_clear_button_empties_its_fields()
    {
        MainWindow& w = start();
        input_field(w, Tool::text_to_html)->setText("/a/in.txt");
        output_field(w, Tool::text_to_html)->setText("/a/out.htm");
        footer(w, HeaderSet::text_to_html)->setText("/a/foot.htm");
        // The button belongs to a tab, so it is looked up by the tab's index rather than by the
        // tool.
        QTest::mouseClick(control<QPushButton>(w, "Clear", tab_of(Tool::text_to_html)), Qt::LeftButton);
        QVERIFY(input_field(w, Tool::text_to_html)->text().isEmpty());
        QVERIFY(output_field(w, Tool::text_to_html)->text().isEmpty());
        QVERIFY(footer(w, HeaderSet::text_to_html)->text().isEmpty());
        // Follows from the emptied names: the run button must go back to disabled without further
        // action.
        QVERIFY(!run_button(w, Tool::text_to_html)->isEnabled());
    }

    void clearing_refreshes_the_title_and_the_view_buttons()
    {
        MainWindow& w = start();
        show_tab(w, Tool::html_template);
        header(w, HeaderSet::html_template)->setText("/a/head.htm");
        footer(w, HeaderSet::html_template)->setText("/a/foot.htm");
        // Brings title and view buttons into the state for two named files. The checks before the
        // click depend on it.
        w.refresh_command_states();
        QPushButton* view_header = control<QPushButton>(w, "cmdViewHeaderFile", HeaderSet::html_template);
        QVERIFY(!title(w)->isEnabled());
        QVERIFY(view_header->isEnabled());
        // No refresh is called after this click, so Clear has to update the title and both view
        // buttons itself.
        QTest::mouseClick(control<QPushButton>(w, "Clear", tab_of(Tool::html_template)), Qt::LeftButton);
        QVERIFY(title(w)->isEnabled());
        QVERIFY(!view_header->isEnabled());
        QVERIFY(!control<QPushButton>(w, "cmdViewFooterFile", HeaderSet::html_template)->isEnabled());
    }

    void a_blank_inside_a_header_name_can_be_typed()
    {
        MainWindow& w = start();
        QLineEdit* head = header(w, HeaderSet::text_to_html);
        QLineEdit* foot = footer(w, HeaderSet::text_to_html);
        // Typed key by key on purpose. After the third key the field holds "my " with the blank at
        // its end; trimming on each change would remove it and give "myheader.htm".
        QTest::keyClicks(head, "my header.htm");
        QCOMPARE(head->text(), QString("my header.htm"));
        // This blank stays at the end, so it must be removed, but not until the field is left. The
        // signal is sent by hand because typing alone does not raise it.
        QTest::keyClicks(foot, "my footer.htm ");
        emit foot->editingFinished();
        QCOMPARE(foot->text(), QString("my footer.htm"));
    }

    void choosers_start_in_the_folder_of_their_field_or_the_last_one()
    {
        MainWindow& w = start();
        QDir(files.path()).mkdir("docs");
        const QString docs = file("docs");
        // Nothing chosen yet and an empty field: the home folder.
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyOutputFile", Tool::text_to_html), Qt::LeftButton);
        // No file is queued for this chooser, so it closes without a choice and the field stays
        // empty.
        QCOMPARE(scripted.dialogs.back().folder, QDir::homePath());
        // The folder of the path in the field.
        input_field(w, Tool::text_to_html)->setText(docs + "/notes.txt");
        // The input field holds a file in "docs" that does not exist. The folder does, and that is
        // enough for the chooser to start there.
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyInputFile", Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, docs + "/");
        // Else the folder the last chooser was left in.
        scripted.chosen_files = {file("x.htm")};
        // This chooser returns "x.htm" in the test's folder, which makes that folder the last one
        // used. The header chooser opened next has an empty field and must start there, although
        // it belongs to another tab.
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyOutputFile", Tool::code_to_html), Qt::LeftButton);
        show_tab(w, Tool::html_template);
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyCustomHeaderFile", HeaderSet::html_template),
                          Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, files.path() + "/");
        // A field naming a folder that does not exist falls back the same way.
        footer(w, HeaderSet::html_template)->setText("/no/such/folder/foot.htm");
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyCustomFooterFile", HeaderSet::html_template),
                          Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().folder, files.path() + "/");
    }

    void the_window_keeps_its_size_and_places()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        // Lets the layout settle before it is measured; otherwise a late adjustment could be taken
        // for an effect of the click.
        QApplication::processEvents();
        const int width = w.width();
        QTest::mouseClick(use_colours_box(w, ColourSet::data_to_table), Qt::LeftButton);
        QApplication::processEvents();
        // Ticking the box changes what the tab offers, but must not make the window wider.
        QCOMPARE(w.width(), width);

        show_tab(w, Tool::text_to_html);
        QApplication::processEvents();
        auto* link = control<velmora::LinkLabel>(w, "lblDocumentation", tab_of(Tool::text_to_html));
        // Measured relative to the window, so the position counts moves of any widget in between,
        // not just those inside the link's direct parent.
        const int guide = link->mapTo(&w, QPoint()).y();
        result_line(w, Tool::text_to_html)->setText("Conversion successful.");
        QApplication::processEvents();
        // The result line is empty until a run ends. Its room must be reserved from the start, or
        // the link below would jump when the text appears.
        QCOMPARE(link->mapTo(&w, QPoint()).y(), guide);
    }

    void table_colour_button_follows_its_box_from_the_start()
    {
        MainWindow& w = start();
        show_tab(w, Tool::table_creator);
        // Checked before any click, so the disabled state must be set during start-up and not just
        // when the box changes. The two clicks then take it to enabled and back.
        QPushButton* choose = colours_button(w, ColourSet::table_creator);
        QCheckBox* box = use_colours_box(w, ColourSet::table_creator);
        QVERIFY(!choose->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(choose->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!choose->isEnabled());
    }

    void a_file_that_cannot_be_opened_is_named()
    {
        MainWindow& w = start();
        // The file is not written first, so opening it has to fail with the system's "No such file
        // or directory".
        input_field(w, Tool::text_to_html)->setText(file("gone.txt"));
        w.view_input_file(Tool::text_to_html);
        QCOMPARE(scripted.messages.back().text, "Cannot open " + file("gone.txt") + ".\r\nNo such file or directory");
    }

    void enter_in_a_number_box_only_moves_to_accept()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        // The click further down does not return while the dialog is open. The timer is therefore
        // set first; with a delay of zero it fires inside the dialog's own event loop, where this
        // function works the dialog.
        QTimer::singleShot(0, [&w] {
            auto& d = *control<velmora::SpecifyBorderDialog>(w, "frmSpecifyBorderEtc");
            // A failed check returns from this function only, not from the test. Without the guard
            // the dialog would then stay open and the click would wait for ever. After a normal
            // accept the dialog is already hidden and is left alone.
            const auto close = qScopeGuard([&d] {
                if (d.isVisible()) d.reject();
            });
            auto* border = control<QLineEdit>(d, "txbBorder");
            auto* accept = control<QPushButton>(d, "cmdAccept");
            border->setFocus();
            border->setText("7");
            // Enter in a dialog's field usually presses the default button. Here it may only move
            // the focus, so the dialog has to be still open afterwards.
            QTest::keyClick(border, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), accept);
            // The second Enter, now on the button, accepts and lets the click below return.
            QTest::keyClick(accept, Qt::Key_Return);
        });
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyBorder", LayoutSet::data_to_table), Qt::LeftButton);
        // Reached once the dialog has closed. Finding 7 shows that the value was taken over by
        // accepting, not merely typed.
        QCOMPARE(w.table_layouts().layout(LayoutSet::data_to_table).border, 7);

        // The colours button is disabled until this box is ticked, and a click on a disabled
        // button would open no dialog.
        QTest::mouseClick(use_colours_box(w, ColourSet::data_to_table), Qt::LeftButton);
        QTimer::singleShot(0, [&w] {
            auto& d = *control<velmora::SpecifyColorsDialog>(w, "frmSpecifyColors");
            const auto close = qScopeGuard([&d] {
                if (d.isVisible()) d.reject();
            });
            // Index 0 picks the red box of the text colour, as the stored result shows.
            auto* red = control<QLineEdit>(d, "txbRed", 0);
            auto* accept = control<QPushButton>(d, "cmdAccept");
            red->setFocus();
            red->setText("40");
            QTest::keyClick(red, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), accept);
            // The keypad's Enter is a key of its own in Qt, so this half tests it on the button
            // where the first half used Return.
            QTest::keyClick(accept, Qt::Key_Enter);
        });
        QTest::mouseClick(colours_button(w, ColourSet::data_to_table), Qt::LeftButton);
        // The text colour starts as black and only red was changed. Red sits in the lowest byte,
        // so the colour is 40 + 0 * 256 + 0 * 65536 = 40; with red in the highest byte it would be
        // far larger.
        QCOMPARE(w.colour_sets().choice(ColourSet::data_to_table).text, 40);
    }

    void the_upper_colour_arrow_adds()
    {
        MainWindow& w = start();
        show_tab(w, Tool::data_to_table);
        QTest::mouseClick(use_colours_box(w, ColourSet::data_to_table), Qt::LeftButton);
        QTimer::singleShot(0, [&w] {
            auto& d = *control<velmora::SpecifyColorsDialog>(w, "frmSpecifyColors");
            // No step below accepts the dialog, so it is closed here on each way out, which also
            // lets the click that opened it return.
            const auto close = qScopeGuard([&d] { d.reject(); });
            // Index 1 picks the second colour of the dialog, whose blue part starts at 255.
            auto* blue = control<QScrollBar>(d, "vsbBlue", 1);
            // Finds where an arrow is drawn, so that the click lands on it in whatever style is in
            // use. The scroll bar's own way of filling the style option is protected, so the
            // option is filled by hand. The result is the middle of the arrow in the bar's
            // coordinates, computed anew on each call from the current value.
            const auto arrow = [blue](QStyle::SubControl part) {
                QStyleOptionSlider option;
                option.initFrom(blue);
                option.orientation = Qt::Vertical;
                option.minimum = blue->minimum();
                option.maximum = blue->maximum();
                option.sliderPosition = option.sliderValue = blue->value();
                option.singleStep = blue->singleStep();
                option.pageStep = blue->pageStep();
                // Has to match the bar's own setting, since a style may place parts differently
                // when the bar is turned round.
                option.upsideDown = blue->invertedAppearance();
                return blue->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, blue).center();
            };
            QCOMPARE(blue->value(), 255);
            // The downward step comes first because the value starts at 255, the most a colour
            // part can hold; a step up from there would show nothing. One step is 5, so 255
            // becomes 250, and the number box follows.
            QTest::mouseClick(blue, Qt::LeftButton, {}, arrow(QStyle::SC_ScrollBarAddLine));
            QCOMPARE(blue->value(), 250);
            QCOMPARE(control<QLineEdit>(d, "txbBlue", 1)->text(), QString("250"));
            QTest::mouseClick(blue, Qt::LeftButton, {}, arrow(QStyle::SC_ScrollBarSubLine));
            QCOMPARE(blue->value(), 255);
            // Ties the result to the screen: the arrow that raised the value lies above the one
            // that lowered it, as y grows downwards.
            QVERIFY(arrow(QStyle::SC_ScrollBarSubLine).y() < arrow(QStyle::SC_ScrollBarAddLine).y());
        });
        // Returns after the timer's function has run and rejected the dialog, so w outlives the
        // reference that function holds.
        QTest::mouseClick(colours_button(w, ColourSet::data_to_table), Qt::LeftButton);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header, and it has to
// come after the class.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
