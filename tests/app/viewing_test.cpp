// The View buttons, the view prompt, the viewer window and the user guide
// links.
#include "common/link_label.h"
#include "controls.h"
#include "shell/documentation_links.h"
#include "shell/main_window.h"
#include "viewing/view_prompt.h"
#include "viewing/viewer_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

using velmora::HeaderSet;
using velmora::MainWindow;
using velmora::MessageIcon;
using velmora::Tool;
using velmora::test::control;
using velmora::test::input_field;
using velmora::test::output_field;
using velmora::test::PromptAnswerer;
using velmora::test::run_button;
using velmora::test::ScriptedPlatform;
using velmora::test::show_tab;

// The tests call the view commands of the main window or click its buttons, then look at three
// places: the viewer, the view prompt, and scripted, which records the files handed to the
// desktop, the messages and the clipboard. The prompt is answered by prompt, whose answer must be
// set before the command that asks.
class ViewingTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private:
    // The viewer, once a view command has shown it.
    velmora::ViewerWindow* viewer_window() const
    {
        // Null until a view command has made the viewer. Tests rely on that to show that a command
        // opened no viewer at all, which an invisible window would not prove.
        return velmora::test::control_if_made<velmora::ViewerWindow>(*window, "frmView");
    }
    // Dereferences without a check, so it may be used only after a command that has made the
    // viewer. The two helpers for its text and button depend on the same condition.
    velmora::ViewerWindow& viewer() const { return *viewer_window(); }
    velmora::ViewPrompt& prompt_dialog() const { return *control<velmora::ViewPrompt>(*window, "frmHowToView"); }
    QPlainTextEdit* viewer_text() const { return control<QPlainTextEdit>(viewer(), "txbText1"); }
    QPushButton* copy_button() const { return control<QPushButton>(viewer(), "cmdCopyToClipboard"); }

    // What the platform layer does when the window system moves the
    // activation: to a window of the program, or (nullptr) to another program.
    static void activation_moves_to(QWidget* active)
    {
        // Qt marks setActiveWindow as deprecated, so the warning is switched off for this one call
        // and restored right after it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(active);
        QT_WARNING_POP
    }

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void the_size_limit_is_40960_bytes()
    {
        MainWindow& w = start();
        // 40960 is 40 times 1024, and a file of exactly that size still goes to the viewer.
        input_field(w, Tool::text_to_html)->setText(write("fits.txt", QByteArray(40960, 'a')));
        w.view_input_file(Tool::text_to_html);
        QVERIFY(viewer_window() != nullptr && viewer().isVisible());
        // Loads the file directly, so that the checks need not wait for the window system to
        // activate the viewer, which is what otherwise sets off the reading.
        viewer().load_file();
        QCOMPARE(viewer_text()->toPlainText().size(), 40960);
        QCOMPARE(viewer().windowTitle(), "Viewing input file " + file("fits.txt"));
        QVERIFY(scripted.opened.empty());

        // One byte more and the file goes to the desktop's program instead, without a message as
        // long as the desktop takes it.
        input_field(w, Tool::text_to_html)->setText(write("large.txt", QByteArray(40961, 'a')));
        w.view_input_file(Tool::text_to_html);
        QCOMPARE(scripted.opened, std::vector<QString>{file("large.txt")});
        QVERIFY2(scripted.messages.empty(), "the desktop's program took it");
    }

    // The message names the desktop's text editor, when it names one.
    void a_large_file_without_a_program_is_reported_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("advice");
        QTest::newRow("an editor named") << "Mousepad"
                                         << "Please use a program such as Mousepad to view this file.";
        // With no name to give, the advice falls back to general words, so the sentence has no gap
        // in it.
        QTest::newRow("none named") << ""
                                    << "Please use a text editor to view this file.";
    }

    void a_large_file_without_a_program_is_reported()
    {
        QFETCH(QString, editor);
        QFETCH(QString, advice);
        MainWindow& w = start();
        // Makes the desktop fail to open the file, as the message appears only after that attempt
        // has failed.
        scripted.desktop_opens = false;
        scripted.editor = editor;
        input_field(w, Tool::text_to_html)->setText(write("big.txt", QByteArray(100000, 'a')));
        w.view_input_file(Tool::text_to_html);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        // The size is cut to whole kilobytes, not rounded: 100000 / 1024 is 97.66 and shows as 97.
        QCOMPARE(scripted.messages[0].text, "The size of " + file("big.txt") +
                                                " is 97 KB.\r\nThis file is too large to display here.\r\n" + advice);
        QCOMPARE(scripted.messages[0].title, QString("File too large"));
    }

    void only_a_page_is_refused_as_an_input_to_view()
    {
        MainWindow& w = start();
        // For Code to HTML a page is itself source code to be converted, so it can be viewed like
        // any other input.
        input_field(w, Tool::code_to_html)->setText(write("page.html", "<p>x</p>\n"));
        w.view_input_file(Tool::code_to_html);
        QVERIFY(scripted.messages.empty());
        QVERIFY(viewer().isVisible());

        // A name without an extension must not be taken for a page.
        input_field(w, Tool::text_to_html)->setText(write("README", "Read me.\n"));
        w.view_input_file(Tool::text_to_html);
        QVERIFY(scripted.messages.empty());

        // The same page.html as before, now on the Text to HTML tab. The file did not change, so
        // the refusal depends on the tool.
        input_field(w, Tool::text_to_html)->setText(file("page.html"));
        w.view_input_file(Tool::text_to_html);
        QVERIFY(scripted.messages.at(0).text.startsWith("Input file " + file("page.html") + " is an HTML page"));
    }

    void the_prompt_follows_a_successful_run_and_its_answers()
    {
        MainWindow& w = start();
        input_field(w, Tool::text_to_html)->setText(write("notes.txt", "Hello\n"));
        output_field(w, Tool::text_to_html)->setText(file("notes.htm"));
        // A successful run asks by itself how to view the result; no view button is clicked here.
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(prompt.times_asked, 1);
        // Asking alone must not create the viewer. It is made only when the answer calls for it.
        QVERIFY(viewer_window() == nullptr);
        QCOMPARE(control<QLabel>(prompt_dialog(), "lblViewOptions")->text(), w.GetProgramText(19));

        // Closing the prompt by its frame counts as Rejected and shows the page nowhere: no viewer
        // is made, and the list of opened files below holds just the one from the browser answer.
        prompt.answer = PromptAnswerer::Answer::close_frame;
        w.view_output_file(Tool::text_to_html);
        QCOMPARE(prompt_dialog().result(), int(QDialog::Rejected));
        QVERIFY(viewer_window() == nullptr);

        prompt.answer = PromptAnswerer::Answer::in_browser;
        w.view_output_file(Tool::text_to_html);
        QCOMPARE(scripted.opened, std::vector<QString>{file("notes.htm")});

        prompt.answer = PromptAnswerer::Answer::as_html_code;
        w.view_output_file(Tool::text_to_html);
        QVERIFY(viewer().isVisible());
        viewer().load_file();
        // The page's markup appears as plain text. Its title is the name of the output file.
        QVERIFY(viewer_text()->toPlainText().contains("<title>notes.htm</title>"));
        QCOMPARE(viewer().windowTitle(), "Viewing output file " + file("notes.htm"));
    }

    // "Don't ask again": the answer is used after each run until the
    // prompt's own button forgets it; the View button still asks.
    void an_answer_kept_is_used_after_each_run()
    {
        MainWindow& w = start();
        // Only the input is filled in here. The output name notes.htm follows from it, as the file
        // handed to the browser shows.
        input_field(w, Tool::text_to_html)->setText(write("notes.txt", "Hello\n"));
        prompt.answer = PromptAnswerer::Answer::in_browser;
        prompt.keep_answer = true;
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        QCOMPARE(prompt.times_asked, 1);
        QCOMPARE(scripted.opened, std::vector<QString>{file("notes.htm")});

        // The next run asks nothing but the overwrite question.
        scripted.answers.push_back(velmora::MessageAnswer::yes);
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        // The count stays at 1 while a second file is opened: the kept answer was used without
        // showing the prompt.
        QCOMPARE(prompt.times_asked, 1);
        QCOMPARE(scripted.opened.size(), std::size_t(2));

        // The View button asks, showing the kept answer and the way to forget it.
        bool kept_shown = false;
        // Runs while the prompt is open and before the scripted answer is given, the one moment at
        // which its check box and buttons can be inspected.
        prompt.before_answer = [&kept_shown](velmora::ViewPrompt& p) {
            kept_shown = control<QCheckBox>(p, "chkDontAskAgain")->isChecked() &&
                         control<QPushButton>(p, "cmdAskAgain")->isVisible();
            // Forgets the kept answer. The prompt must still be answered after this, here with
            // not_now.
            control<QPushButton>(p, "cmdAskAgain")->click();
        };
        // Must be off for this showing, or not_now would be kept in its turn and the last run
        // would not ask.
        prompt.keep_answer = false;
        prompt.answer = PromptAnswerer::Answer::not_now;
        QTest::mouseClick(control<QPushButton>(w, "cmdViewOutputFile", Tool::text_to_html), Qt::LeftButton);
        QVERIFY(kept_shown);
        QCOMPARE(prompt.times_asked, 2);

        // The hook refers to a local variable and would click the button again, so it is removed
        // before the last run.
        prompt.before_answer = nullptr;
        QTest::mouseClick(run_button(w, Tool::text_to_html), Qt::LeftButton);
        // Asked once more, which shows that the kept answer is gone. No third file is opened,
        // because the answer is still not_now.
        QCOMPARE(prompt.times_asked, 3);
        QCOMPARE(scripted.opened.size(), std::size_t(2));
    }

    // A page over the viewer's limit cannot be chosen "As HTML code"; Enter
    // then opens the browser, also when that answer was kept.
    void a_large_page_is_offered_to_the_browser_only()
    {
        MainWindow& w = start();
        // 50000 bytes lie above the limit of 40960, though far below a size that would trouble a
        // browser.
        output_field(w, Tool::text_to_html)->setText(write("big.htm", QByteArray(50000, 'a')));
        bool code_allowed = true;
        QString why;
        bool browser_first = false;
        prompt.before_answer = [&](velmora::ViewPrompt& p) {
            code_allowed = control<QPushButton>(p, "cmdAsHTMLCode")->isEnabled();
            why = control<QPushButton>(p, "cmdAsHTMLCode")->toolTip();
            browser_first = control<QPushButton>(p, "cmdInBrowser")->isDefault();
        };
        prompt.answer = PromptAnswerer::Answer::in_browser;
        w.view_output_file(Tool::text_to_html);
        QVERIFY(!code_allowed);
        // Both sizes are in whole kilobytes: 50000 / 1024 is 48.8 and is cut to 48, and the limit
        // of 40960 bytes is exactly 40.
        QCOMPARE(why, QString("The file is 48 KB, more than the 40 KB shown here."));
        // The default button is the one Enter presses, so it must be one that is enabled.
        QVERIFY(browser_first);
        QCOMPARE(scripted.opened, std::vector<QString>{file("big.htm")});
        QVERIFY(scripted.messages.empty());

        output_field(w, Tool::text_to_html)->setText(write("small.htm", "<p>x</p>"));
        prompt.before_answer = [&code_allowed](velmora::ViewPrompt& p) {
            code_allowed = control<QPushButton>(p, "cmdAsHTMLCode")->isEnabled();
        };
        // Keeps "As HTML code" while a small page is shown, which is the only way to get that
        // answer kept, as the button is disabled for a large one.
        prompt.answer = PromptAnswerer::Answer::as_html_code;
        prompt.keep_answer = true;
        w.view_output_file(Tool::text_to_html);
        QVERIFY(code_allowed);
        QCOMPARE(prompt.times_asked, 2);
        // The kept answer cannot show a large page: after a run it asks.
        output_field(w, Tool::text_to_html)->setText(file("big.htm"));
        prompt.answer = PromptAnswerer::Answer::not_now;
        prompt.keep_answer = false;
        // With true the command acts as it does after a run, when a kept answer may be used
        // without asking. The prompt must appear all the same, because the kept answer does not
        // suit this page.
        w.view_output_file(Tool::text_to_html, true);
        QCOMPARE(prompt.times_asked, 3);
        // code_allowed was true after the small page. The hook is still in place, so false shows
        // that it ran again, for the large one.
        QVERIFY(!code_allowed);
    }

    void escape_and_ctrl_w_close_the_viewer_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        // The whole combination is one value, so both rows can use the same column; the test
        // splits it into key and modifiers again.
        QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }

    void escape_and_ctrl_w_close_the_viewer()
    {
        QFETCH(QKeyCombination, key);
        MainWindow& w = start();
        input_field(w, Tool::text_to_html)->setText(write("notes.txt", "first\n"));
        w.view_input_file(Tool::text_to_html);
        QVERIFY(viewer().isVisible());
        // The key goes to the text area and not to the window, as that is where the focus usually
        // is. The text area must not swallow either combination.
        QTest::keyClick(viewer_text(), key.key(), key.keyboardModifiers());
        QVERIFY(!viewer().isVisible());
    }

    void a_failing_browser_and_a_missing_output()
    {
        MainWindow& w = start();
        output_field(w, Tool::text_to_html)->setText(write("page.htm", "<p>x</p>"));
        // The page exists, so the message that follows comes from the desktop's refusal and not
        // from a missing file.
        scripted.desktop_opens = false;
        prompt.answer = PromptAnswerer::Answer::in_browser;
        w.view_output_file(Tool::text_to_html);
        QCOMPARE(scripted.messages.at(0).text,
                 "Error opening file " + file("page.htm") + ".\r\nPerhaps the file extension is incorrect.");

        scripted.messages.clear();
        prompt.answer = PromptAnswerer::Answer::as_html_code;
        // This file is never written, so the output is already missing when the command runs.
        output_field(w, Tool::text_to_html)->setText(file("gone.htm"));
        w.view_output_file(Tool::text_to_html);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].title, QString("Error"));
        QCOMPARE(scripted.messages[0].icon, MessageIcon::exclamation);
        // The missing file must be noticed before a viewer is made, or an empty window would be
        // left over.
        QVERIFY(viewer_window() == nullptr);
    }

    void an_empty_file_is_reported_and_the_viewer_hidden()
    {
        MainWindow& w = start();
        control<QLineEdit>(w, "txbCustomHeaderFile", HeaderSet::text_to_html)->setText(write("empty.htm", ""));
        // The second argument chooses the header file when true and the footer file when false.
        w.view_header_or_footer_file(HeaderSet::text_to_html, true);
        // The viewer exists even for an empty file, so viewer() can be used here. It has to be
        // hidden again once the file proves to be empty.
        viewer().load_file();
        QCOMPARE(scripted.messages.at(0).text, w.GetProgramText(17));
        QCOMPARE(scripted.messages.at(0).title, w.GetProgramText(13));
        QVERIFY(!viewer().isVisible());
    }

    void copying_a_selection_or_the_whole_text()
    {
        MainWindow& w = start();
        control<QLineEdit>(w, "txbCustomFooterFile", HeaderSet::text_to_html)
            ->setText(write("foot.htm", "first line\nsecond line\n"));
        w.view_header_or_footer_file(HeaderSet::text_to_html, false);
        viewer().load_file();
        QTextCursor cursor = viewer_text()->textCursor();
        // In "first line" the word "line" covers the positions 6 to 10. KeepAnchor leaves the
        // anchor at 6 while the caret moves to 10, which makes the selection.
        cursor.setPosition(6);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        viewer_text()->setTextCursor(cursor);
        // A click in the text clears the selection, so the cursor is set again afterwards. The
        // separate release that follows makes the viewer look at the selection and change the
        // caption.
        QTest::mouseClick(viewer_text()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        viewer_text()->setTextCursor(cursor);
        QTest::mouseRelease(viewer_text()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(copy_button()->text(), QString("&Copy selected text to clipboard"));
        copy_button()->click();
        QCOMPARE(scripted.clipboard, QString("line"));
        // Copying also puts the caption back, so the next click is announced as copying the whole
        // text.
        QCOMPARE(copy_button()->text(), QString("&Copy to clipboard"));

        // Moving the caret without keeping the anchor drops the selection, and with none the whole
        // text is copied.
        viewer_text()->moveCursor(QTextCursor::Start);
        copy_button()->click();
        QCOMPARE(scripted.clipboard, QString("first line\nsecond line\n"));

        scripted.clipboard = "kept";
        viewer_text()->clear();
        // With no text there is nothing to copy, and what the user had on the clipboard must not
        // be replaced by an empty string.
        copy_button()->click();
        QCOMPARE(scripted.clipboard, QString("kept"));
    }

    void the_viewer_reloads_coming_from_the_program_only()
    {
        MainWindow& w = start();
        // Activation arrives through the event loop, so the tests wait for it. The rule under test
        // depends on which window was active before the viewer.
        QTRY_VERIFY(QApplication::activeWindow() == &w);
        input_field(w, Tool::text_to_html)->setText(write("notes.txt", "first\nline two\n"));
        w.view_input_file(Tool::text_to_html);
        QTRY_VERIFY(QApplication::activeWindow() == &viewer());
        // load_file is not called here: the viewer has read the file on its own.
        QCOMPARE(viewer_text()->toPlainText(), QString("first\nline two\n"));

        // Back from another program, the text stays where the user left it.
        write("notes.txt", "second\n");
        // Moves the caret off the top. A reload starts from the top again, so the caret's position
        // shows whether one took place.
        viewer_text()->moveCursor(QTextCursor::End);
        // No window of the program is active for a moment, as when the user goes to another
        // program and comes back to the viewer.
        activation_moves_to(nullptr);
        activation_moves_to(&viewer());
        QCOMPARE(viewer_text()->toPlainText(), QString("first\nline two\n"));
        QVERIFY(viewer_text()->textCursor().position() > 0);

        // Back from the main window, the file is read again and shown from the top.
        w.activateWindow();
        // The main window must really be active before the viewer is, as this is the step that
        // makes the return count as coming from the program.
        QTRY_VERIFY(QApplication::activeWindow() == &w);
        viewer().activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &viewer());
        QCOMPARE(viewer_text()->toPlainText(), QString("second\n"));
        QCOMPARE(viewer_text()->textCursor().position(), 0);
    }

    // Each view command shows the file its title names, whichever window
    // has the focus as it opens (none of the program's here), and the text
    // cannot be edited.
    void the_viewer_shows_the_file_its_title_names()
    {
        MainWindow& w = start();
        input_field(w, Tool::text_to_html)->setText(write("notes.txt", "notes\n"));
        control<QLineEdit>(w, "txbCustomHeaderFile", HeaderSet::text_to_html)
            ->setText(write("head.htm", "<p>head</p>\n"));
        // Were the reading tied only to the change of focus from the main window, the viewer would
        // come up empty or with old text in this case.
        activation_moves_to(nullptr);
        w.view_input_file(Tool::text_to_html);
        QCOMPARE(viewer().windowTitle(), "Viewing input file " + file("notes.txt"));
        QCOMPARE(viewer_text()->toPlainText(), QString("notes\n"));
        // Open already, it shows the next file at once.
        activation_moves_to(nullptr);
        // The viewer is visible already, so this must not depend on the window being shown anew.
        // Title and text have to change together.
        w.view_header_or_footer_file(HeaderSet::text_to_html, true);
        QCOMPARE(viewer().windowTitle(), "Viewing input file " + file("head.htm"));
        QCOMPARE(viewer_text()->toPlainText(), QString("<p>head</p>\n"));
        QVERIFY(viewer_text()->isReadOnly());
        // Keys are sent as well, because the flag alone would not show that the viewer ignores
        // typing.
        QTest::keyClicks(viewer_text(), "typed");
        QCOMPARE(viewer_text()->toPlainText(), QString("<p>head</p>\n"));
    }

    void the_copy_caption_names_what_a_click_copies()
    {
        MainWindow& w = start();
        input_field(w, Tool::text_to_html)->setText(write("lines.txt", "first line\nsecond line\n"));
        w.view_input_file(Tool::text_to_html);
        viewer().load_file();
        QPlainTextEdit* text = viewer_text();
        QWidget* area = text->viewport();
        // The point in the text area where the caret stands at the position.
        const auto at = [text](int position) {
            // textCursor returns a copy, so moving it to work out the point leaves the real caret
            // and selection alone. The rectangle is in coordinates of the viewport, which is why
            // the mouse events go to area.
            QTextCursor cursor = text->textCursor();
            cursor.setPosition(position);
            return text->cursorRect(cursor).center();
        };
        // One user action and whether it leaves text selected. The steps are run in order, and
        // each starts from the selection and caret that the one before left.
        struct Step {
            const char* what;
            std::function<void()> act;
            bool selection;
        };
        // The four steps go back and forth between selected and not selected, twice with the mouse
        // and twice with the keyboard, so the caption must follow both ways of changing the
        // selection.
        for (const Step& step : std::vector<Step>{
                 {"drag over \"line\"",
                  [&] {
                      // A real drag with press, move and release from position 6 to 10, which
                      // selects "line" in the first line.
                      QTest::mousePress(area, Qt::LeftButton, {}, at(6));
                      QTest::mouseMove(area, at(10));
                      QTest::mouseRelease(area, Qt::LeftButton, {}, at(10));
                  },
                  true},
                 {"click inside the selection",
                  [&] { QTest::mouseClick(area, Qt::LeftButton, {}, (at(8) + at(9)) / 2); }, false},
                 {"Shift+Right", [&] { QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier); }, true},
                 {"Right", [&] { QTest::keyClick(text, Qt::Key_Right); }, false},
             }) {
            step.act();
            // Checks first that the action had the intended effect on the text. Otherwise a wrong
            // caption could not be told from a step that selected nothing.
            QVERIFY2(text->textCursor().hasSelection() == step.selection, step.what);
            QCOMPARE(copy_button()->text(),
                     QString(step.selection ? "&Copy selected text to clipboard" : "&Copy to clipboard"));
            // The button changes its width with the caption. Both widths are divided by 15 to give
            // pixels: 4425 / 15 is 295 and 3270 / 15 is 218.
            QCOMPARE(copy_button()->width(), (step.selection ? 4425 : 3270) / 15);
        }
    }

    void the_viewer_keeps_its_minimum_size()
    {
        MainWindow& w = start();
        control<QLineEdit>(w, "txbCustomHeaderFile", HeaderSet::text_to_html)->setText(write("head.htm", "<html>\n"));
        w.view_header_or_footer_file(HeaderSet::text_to_html, true);
        viewer().resize(100, 50);
        // The window may not shrink to the 100 by 50 asked for. Whole-number division gives a
        // least width of 533 and a least height of 133.
        QVERIFY(viewer().width() >= 8000 / 15);
        QVERIFY(viewer().height() >= 2000 / 15);
    }

    void missing_files_cannot_be_displayed()
    {
        MainWindow& w = start();
        // The name is filled in but the file is never written, so the system supplies the reason
        // that the message ends with.
        control<QLineEdit>(w, "txbCustomHeaderFile", HeaderSet::html_template)->setText(file("none.htm"));
        w.view_header_or_footer_file(HeaderSet::html_template, true);
        // The file is named, with the system's reason; an empty field names none.
        QCOMPARE(scripted.messages.at(0).text,
                 "Cannot display header file " + file("none.htm") + "!\r\nNo such file or directory");
        // The footer field was left empty, so there is neither a name nor a system error to
        // report, and the message is the short form.
        w.view_header_or_footer_file(HeaderSet::html_template, false);
        QCOMPARE(scripted.messages.at(1).text, QString("Cannot display footer file!"));
    }

    void the_user_guide_links()
    {
        MainWindow& w = start();
        // The label exists on several tabs, so it is picked by the tab of the tool whose guide it
        // opens.
        auto* guide_link = control<velmora::LinkLabel>(w, "lblDocumentation", tab_of(Tool::table_creator));
        const QString table_guide = guide_link->address();
        QVERIFY(table_guide.endsWith("/docs/html/table.htm"));
        // A short caption, the whole address in the tool tip.
        QCOMPARE(guide_link->text(), QString("table.htm"));
        QCOMPARE(guide_link->toolTip(), table_guide);
        // The address is a file URL here, so it can be turned back into a path to check that the
        // guide is really there.
        QVERIFY2(QFile::exists(QUrl(table_guide).toLocalFile()), "the guides lie beside the program");
        // With a host given, the address is built from that host and the tool's page, and the
        // folder "/opt" does not appear in it.
        QCOMPARE(velmora::documentation_address(Tool::text_to_html, "example.org", "/opt"),
                 QString("http://example.org/html/txt2h.htm"));
        QVERIFY(control<QLabel>(w, "lblUserGuide", tab_of(Tool::data_to_table)) != nullptr);

        show_tab(w, Tool::table_creator);
        QTest::mouseClick(guide_link, Qt::LeftButton);
        QCOMPARE(scripted.opened, std::vector<QString>{table_guide});
        // Reached with the keyboard too.
        QCOMPARE(guide_link->focusPolicy(), Qt::StrongFocus);
        // Space and Return must each open the guide once: with the mouse click before them that
        // makes 3 openings.
        QTest::keyClick(guide_link, Qt::Key_Space);
        QTest::keyClick(guide_link, Qt::Key_Return);
        QCOMPARE(scripted.opened.size(), std::size_t(3));

        scripted.desktop_opens = false;
        QTest::mouseClick(guide_link, Qt::LeftButton);
        // One message in all, so the three successful openings before it raised none.
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].title, QString("Cannot launch web browser"));
        QCOMPARE(scripted.messages[0].text, QString("Error launching web browser. Please make sure that your web "
                                                    "browser is correctly installed and configured"));
    }
};

// Supplies main for this test program. The .moc file follows because the class with Q_OBJECT is
// defined in this source file.
QTEST_MAIN(ViewingTest)
#include "viewing_test.moc"
