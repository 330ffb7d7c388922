// No lost work in the Table Creator: every change of the design can be undone
// and redone, a damaged table file leaves the design as it was, and New,
// Load, Quit and closing the window offer to save a changed design.
#include "table_creator_driver.h"
#include "tablecreator/specify_border_dialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using velmora::MainWindow;
using velmora::MessageAnswer;
using velmora::tab_of;
using velmora::TableCreator;
using velmora::TableFile;
using velmora::Tool;
using velmora::test::activated;
using velmora::test::control;
using velmora::test::copy_cell;
using velmora::test::design_a_table;
using velmora::test::edit_cell;
using velmora::test::grid;
using velmora::test::inside;
using velmora::test::pixel;
using velmora::test::save_load_button;
using velmora::test::select_size;
using velmora::test::show_tab;
using velmora::test::shown_table;
using velmora::test::table_tab;

namespace {

const QString save_question = "Save changes to the table design?";

// The tab's whole state: its settings, its size, every cell of the grid and
// the output file name.
bool same_state(const TableFile& a, const TableFile& b)
{
    // The name of the table file and the mark of unsaved changes are not compared here; tests that
    // care about them check table_file_name() and design_changed() separately.
    return a.options == b.options && a.design == b.design && a.output_file == b.output_file;
}

// The keys pressed while the grid has the focus (a text box with the focus
// keeps Ctrl+Z for its own text).
void press(MainWindow& w, const QKeySequence& keys)
{
    // The window must be active before the grid can take a real focus. Steps that went through a
    // dialog have just closed one, so activation is repeated at each press and not only at the
    // start of a test.
    activated(w);
    grid(w).setFocus();
    QTest::keySequence(&grid(w), keys);
}

const QKeySequence undo_keys(Qt::CTRL | Qt::Key_Z);
// Two key combinations redo. The undo test tries the first, undoes again and then tries the
// second, so neither is covered by the other's success.
const QKeySequence redo_keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence other_redo_keys(Qt::CTRL | Qt::Key_Y);

// A small table file unlike design_a_table's.
TableFile other_table()
{
    TableFile table;
    table.options.center_table = true;
    table.options.text_colour = 0x800000;
    // The size comes first, 3 rows by 2 columns, so that cell (3, 2) exists as the last cell when
    // it is filled.
    table.design.FitCellsToGrid(3, 2);
    // went_ahead looks for this word in cell (3, 2) to tell that a load took place. design_a_table
    // puts other text in the same cell, so the word cannot be left over from the design before.
    table.design.cell(3, 2).Content = "loaded";
    table.output_file = "/elsewhere/other.htm";
    return table;
}

// One value for each kind of change the history has to cover. take_step carries them out, and the
// data functions use them as rows.
enum class Step {
    cell_accepted,
    copy_to_table,
    cell_cleared,
    size_cut_spans,
    markers_on,
    markers_off,
    new_table,
    load,
    table_colours,
    table_width,
    wrapper_off,
    centring_on
};

// What the design must be given up for, and how the user answers the save
// question: Yes with the save dialog chosen, cancelled or failing, No or
// Cancel.
enum class Action { new_table, load, quit_here, quit_elsewhere, close_window };
// The first three all press Yes and differ only in what the save dialog is scripted to return.
// Only save and discard let the action go ahead.
enum class Answer { save, save_cancelled, save_fails, discard, cancel };

// Gives the first half of the row names in the save question test, where each action is combined
// with each answer.
const char* action_name(Action action)
{
    switch (action) {
    case Action::new_table: return "New";
    case Action::load: return "Load";
    case Action::quit_here: return "Table Creator's Quit";
    case Action::quit_elsewhere: return "another tab's Quit";
    case Action::close_window: return "closing the window";
    }
    return "";
}

} // namespace

// Qt Test stores the columns of a data table as QVariant, so addColumn and QFETCH need these enums
// declared as metatypes. The macro has to stand at global scope, hence after the anonymous
// namespace is closed.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Answer)

class TableCreatorChangesTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

    void take_step(MainWindow& w, Step step)
    {
        // Each case returns only when its change is complete, dialogs included, so the caller can
        // take a snapshot straight afterwards. Most cases rely on what design_a_table has set up.
        switch (step) {
        case Step::cell_accepted:
            // A span that swallows a cell with content.
            edit_cell(w, inside(w, 3, 1), [](velmora::CellInfoDialog& d) {
                // The edited cell is (3, 1), and the content swallowed is the two lines of text in
                // (3, 2). Undo therefore has to bring back a neighbouring cell as well as the
                // edited one.
                control<QLineEdit>(d, "txbCellContent")->setText("new");
                control<QComboBox>(d, "cboRowSpan")->setCurrentIndex(1);
                control<QComboBox>(d, "cboColSpan")->setCurrentIndex(2);
                control<QPushButton>(d, "cmdAccept")->click();
            });
            break;
        case Step::copy_to_table:
            // Colours and font from a cell of its own colours to every cell.
            copy_cell(w, inside(w, 2, 1), [](velmora::CopyCellDialog& d) {
                // The source is cell (2, 1), which design_a_table gave background 0x00FFFF, text
                // colour 0 and the font Georgia. Cells outside row 2 have other settings, so the
                // copy changes the design.
                control<QCheckBox>(d, "chkColors")->click();
                control<QCheckBox>(d, "chkFont")->click();
                control<QRadioButton>(d, "optToAllCellsInTable")->click();
                control<QPushButton>(d, "cmdDoCopy")->click();
            });
            break;
        case Step::cell_cleared:
            // The Delete key acts on the grid's current cell, so (3, 2), one with content, is made
            // current before the key is sent.
            grid(w).set_current_cell({3, 2});
            grid(w).setFocus();
            QTest::keyClick(&grid(w), Qt::Key_Delete);
            break;
        // Column 5 also holds the width of 20 set on cell (4, 5), so undo must restore a removed
        // cell's settings along with the header's span.
        case Step::size_cut_spans:
            // The header spanning 5 columns is cut to 3, columns 4 and 5 go.
            select_size(w, "cboNumberOfColumns", 3);
            break;
        // Both steps are the same click, and the state before it decides the direction.
        // design_a_table leaves the box checked, so the click turns markers off; for markers_on
        // the test unchecks the box beforehand.
        case Step::markers_on:
        case Step::markers_off: control<QCheckBox>(w, "chkAddPlaceMarkers")->click(); break;
        case Step::new_table:
            // The design is unsaved at this point, so New asks whether to save it. No gives it up
            // without opening a save dialog. The answer must be scripted before the click, which
            // returns only after the question is dealt with.
            scripted.answers = {MessageAnswer::no};
            QTest::mouseClick(save_load_button(w, 2), Qt::LeftButton);
            break;
        case Step::load:
            scripted.answers = {MessageAnswer::no};
            // The answer to the save question and the file for the load dialog are both in place
            // before the click, since the question and the chooser come up during it.
            scripted.chosen_files = {write("other.tbl", QByteArray::fromStdString(table_file_text(other_table())))};
            QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton);
            break;
        // This goes to the colour sets directly, without a dialog. The check box for using the
        // colours stays checked, as design_a_table left it, so the new colours count.
        case Step::table_colours: velmora::test::set_table_colours(w, 0x0000FF, 0xCCFFCC); break;
        case Step::table_width:
            // The click below opens a dialog that runs its own event loop and does not return
            // until it closes. The timer is therefore queued first; it fires inside that loop,
            // fills in the width and accepts.
            QTimer::singleShot(0, &w, [&w] {
                const auto& dialog = *control<velmora::SpecifyBorderDialog>(w, "frmSpecifyBorderEtc");
                control<QLineEdit>(dialog, "txbWidth")->setText("50");
                control<QPushButton>(dialog, "cmdAccept")->click();
            });
            QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyBorder", velmora::LayoutSet::table_creator),
                              Qt::LeftButton);
            break;
        // design_a_table checks the wrapper box, so one click unchecks it.
        case Step::wrapper_off: control<QCheckBox>(w, "chkAddHTMLWrapper4")->click(); break;
        case Step::centring_on: control<QCheckBox>(w, "chkCenterTable4")->click(); break;
        }
    }

    void trigger(MainWindow& w, Action action)
    {
        // Questions and file dialogs come up while the action runs, so callers must fill
        // scripted.answers and scripted.chosen_files before calling this.
        switch (action) {
        case Action::new_table: QTest::mouseClick(save_load_button(w, 2), Qt::LeftButton); break;
        case Action::load: QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton); break;
        case Action::quit_here:
            QTest::mouseClick(control<QPushButton>(w, "cmdQuit", tab_of(Tool::table_creator)), Qt::LeftButton);
            break;
        case Action::quit_elsewhere:
            show_tab(w, Tool::text_to_html);
            QTest::mouseClick(control<QPushButton>(w, "cmdQuit", tab_of(Tool::text_to_html)), Qt::LeftButton);
            break;
        case Action::close_window: w.close(); break;
        }
    }

    // Whether the action went ahead: the design cleared or replaced, the
    // window closed.
    static bool went_ahead(MainWindow& w, Action action)
    {
        switch (action) {
        // design_a_table fills cell (1, 1) with the header text, so an empty cell there shows that
        // the design was cleared.
        case Action::new_table: return w.table_creator().design().cell(1, 1).Content.empty();
        case Action::load: return w.table_creator().design().cell(3, 2).Content == "loaded";
        case Action::quit_here:
        case Action::quit_elsewhere:
        case Action::close_window: return !w.isVisible();
        }
        return false;
    }

    // A design saved as fruit.tbl: no changes since.
    void design_and_save(MainWindow& w)
    {
        design_a_table(w);
        scripted.chosen_files = {file("fruit.tbl")};
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QCOMPARE(w.table_creator().table_file_name(), file("fruit.tbl"));
        // Tests that start from here count messages from zero, so nothing reported while preparing
        // the design may remain in the list.
        scripted.messages.clear();
    }

private slots:
    // Qt Test calls init before and cleanup after each row of a data-driven test, so the rows do
    // not share a window or scripted answers.
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void undo_and_redo_restore_each_step_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("a cell accepted with a span") << Step::cell_accepted;
        QTest::newRow("a copy to the whole table") << Step::copy_to_table;
        QTest::newRow("a cell cleared") << Step::cell_cleared;
        QTest::newRow("a size change that cuts a span") << Step::size_cut_spans;
        QTest::newRow("place markers on") << Step::markers_on;
        QTest::newRow("place markers off") << Step::markers_off;
        QTest::newRow("New") << Step::new_table;
        QTest::newRow("Load") << Step::load;
        QTest::newRow("table colours") << Step::table_colours;
        QTest::newRow("table width") << Step::table_width;
        QTest::newRow("HTML wrapper off") << Step::wrapper_off;
        QTest::newRow("centring on") << Step::centring_on;
    }

    void undo_and_redo_restore_each_step()
    {
        QFETCH(Step, step);
        MainWindow& w = activated(start());
        TableCreator& t = table_tab(w);
        design_a_table(w);
        // design_a_table has already checked the box. Unchecking it before the snapshot is taken
        // makes the step itself the one that turns markers on.
        if (step == Step::markers_on) control<QCheckBox>(w, "chkAddPlaceMarkers")->click();
        const TableFile before = shown_table(w);
        // Inside cell (1, 1), below its content.
        const QColor painted_before = pixel(w, 20, 50);

        take_step(w, step);
        const TableFile after = shown_table(w);
        // A step that changed nothing would let the undo and redo comparisons below pass without
        // testing anything.
        QVERIFY(!same_state(after, before));

        press(w, undo_keys);
        // The grid shows the design undone in its colours, before anything
        // else redraws it.
        QCOMPARE(pixel(w, 20, 50), painted_before);
        // shown_table redraws the grid, so it may be called only after the pixel has been
        // compared. The other way round, a grid left stale by undo would go unnoticed.
        QVERIFY(same_state(shown_table(w), before));
        // The design was never saved, so undoing leads back to unsaved work. This matters most for
        // New and Load, which by themselves leave the design counted as unchanged.
        QVERIFY(t.design_changed());
        press(w, redo_keys);
        QVERIFY(same_state(shown_table(w), after));
        // The second undo also shows that a redone step can be undone again.
        press(w, undo_keys);
        press(w, other_redo_keys);
        QVERIFY(same_state(shown_table(w), after));
    }

    void the_history_holds_many_steps_and_outlives_a_save()
    {
        MainWindow& w = activated(start());
        table_tab(w);
        // The cell is filled before the first snapshot and outside the history, so it belongs to
        // the oldest state that undo can reach.
        w.table_creator().design().cell(6, 6).Content = "corner";
        const TableFile first = shown_table(w);
        // 120 size changes, each cutting or adding cells, with a save among
        // them.
        for (int k = 0; k < 120; ++k) {
            // The sizes run from 1 to 20 and start over, so each choice differs from the last: k =
            // 19 gives 20 columns and k = 20 gives 1. The first choice, 1 column, already cuts off
            // cell (6, 6), and later growth does not bring its content back; only undo can.
            select_size(w, "cboNumberOfColumns", k % 20 + 1);
            if (k == 60) {
                scripted.chosen_files = {file("half.tbl")};
                QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
            }
        }
        QVERIFY(QFile::exists(file("half.tbl")));
        // There is one undo for each size change, which leads back past the save made at k = 60. A
        // history that ended at the save would stop there.
        for (int k = 0; k < 120; ++k) press(w, undo_keys);
        QVERIFY(same_state(shown_table(w), first));
        QCOMPARE(w.table_creator().design().cell(6, 6).Content, std::string("corner"));
        // Nothing older is left to undo.
        press(w, undo_keys);
        QVERIFY(same_state(shown_table(w), first));
    }

    void undo_keys_work_only_on_the_table_creator_tab()
    {
        MainWindow& w = activated(start());
        table_tab(w);
        const TableFile first = shown_table(w);
        select_size(w, "cboNumberOfRows", 3);
        const TableFile smaller = shown_table(w);

        show_tab(w, Tool::text_to_html);
        // The design has a step that could be undone, but the keys go to a button on another tab
        // and must leave it alone.
        QTest::keySequence(control<QPushButton>(w, "cmdQuit", tab_of(Tool::text_to_html)), undo_keys);
        QVERIFY(same_state(shown_table(w), smaller));

        show_tab(w, Tool::table_creator);
        // The keys go to the New button instead of the grid, which shows that undo belongs to the
        // whole tab and does not depend on the grid having the focus.
        QTest::keySequence(save_load_button(w, 2), undo_keys);
        QVERIFY(same_state(shown_table(w), first));
    }

    void a_damaged_table_file_leaves_the_design_as_it_was_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        const std::string whole = table_file_text(other_table());
        QTest::newRow("no rows") << QByteArray(" 0             0             0 \r\n 0             6 \r\n");
        QTest::newRow("cut short") << QByteArray::fromStdString(whole.substr(0, whole.size() / 2));
        // QByteArray::replace changes every occurrence, so each 3 standing between two spaces
        // becomes a word.
        QTest::newRow("a word for a number") << QByteArray::fromStdString(whole).replace(" 3 ", " three ");
        QTest::newRow("missing") << QByteArray();
    }

    void a_damaged_table_file_leaves_the_design_as_it_was()
    {
        QFETCH(QByteArray, contents);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // Starting from a saved design means the load asks no save question, so the error is the
        // only message expected. It also gives the failed load a file name and an unchanged state
        // that it could wrongly alter.
        design_and_save(w);
        const TableFile before = shown_table(w);

        scripted.chosen_files = {contents.isEmpty() ? file("missing.tbl") : write("damaged.tbl", contents)};
        QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        // Only the fixed opening is compared, because the reason that follows depends on how the
        // file is damaged.
        QVERIFY(scripted.messages.back().text.startsWith("Error when attempting to load table.\n\n"));
        QCOMPARE(scripted.messages.back().title, QString("Load table error"));
        QVERIFY(same_state(shown_table(w), before));
        // The controls are checked as well as the design, since a load that failed halfway might
        // already have set them. Checked and 5 columns are what design_a_table chose.
        QVERIFY(control<QCheckBox>(w, "chkAddHTMLWrapper4")->isChecked());
        QCOMPARE(control<QComboBox>(w, "cboNumberOfColumns")->currentText(), QString("5"));
        QCOMPARE(t.table_file_name(), file("fruit.tbl"));
        // This is the table background 0xEEEEEE from design_a_table, as 0xEE is 238. The point
        // lies in cell (1, 1) below its content.
        QCOMPARE(pixel(w, 20, 50), QColor(238, 238, 238));
        QVERIFY(!t.design_changed());
    }

    // A table file that is a FIFO would hold the window up for good: loading
    // it, also as the window opens it at start, and saving over it are
    // refused with their messages, the design and the FIFO left as they were.
    void a_fifo_is_refused_as_a_table_file()
    {
        const QString pipe = file("pipe.tbl");
        // mkfifo returns 0 on success. Without a real FIFO the rest of the test would prove
        // nothing.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_and_save(w);
        const TableFile before = shown_table(w);

        // The three ways to reach the file are tried in turn: the call used at start, the Load
        // button and Save as. The messages are compared below in this order.
        w.open_table_file(pipe);
        scripted.chosen_files = {pipe};
        QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton);
        scripted.chosen_files = {pipe};
        QTest::mouseClick(control<QPushButton>(w, "cmdSaveAs"), Qt::LeftButton);
        QCOMPARE(scripted.messages.size(), std::size_t(3));
        const QString refused = "Error when attempting to load table.\n\n" + pipe + ":\nnot a regular file";
        QCOMPARE(scripted.messages[0].text, refused);
        QCOMPARE(scripted.messages[1].text, refused);
        QCOMPARE(scripted.messages[2].text, QString("Error when attempting to save table."));
        QVERIFY(same_state(shown_table(w), before));
        QCOMPARE(t.table_file_name(), file("fruit.tbl"));
        // The path must still exist and still not be a regular file; a save that had replaced the
        // FIFO would have left a regular file there.
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    void a_changed_design_is_offered_for_saving_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Answer>("answer");
        // Five actions with five answers each make 25 rows.
        for (const Action action :
             {Action::new_table, Action::load, Action::quit_here, Action::quit_elsewhere, Action::close_window}) {
            const QByteArray name = action_name(action);
            QTest::newRow(name + ", Yes saves first") << action << Answer::save;
            QTest::newRow(name + ", Yes, save cancelled") << action << Answer::save_cancelled;
            QTest::newRow(name + ", Yes, save failing") << action << Answer::save_fails;
            QTest::newRow(name + ", No discards") << action << Answer::discard;
            QTest::newRow(name + ", Cancel keeps all") << action << Answer::cancel;
        }
    }

    void a_changed_design_is_offered_for_saving()
    {
        QFETCH(Action, action);
        QFETCH(Answer, answer);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        const TableFile before = shown_table(w);
        const QString other = write("other.tbl", QByteArray::fromStdString(table_file_text(other_table())));

        // The three answers that lead to a save all press Yes; what sets them apart is the file
        // name scripted next.
        scripted.answers = {answer == Answer::discard  ? MessageAnswer::no
                            : answer == Answer::cancel ? MessageAnswer::cancel
                                                       : MessageAnswer::yes};
        switch (answer) {
        case Answer::save: scripted.chosen_files = {file("saved.tbl")}; break;
        case Answer::save_cancelled: scripted.chosen_files = {QString()}; break;
        // The folder in this path is never created, so the file cannot be opened for writing and
        // the save fails.
        case Answer::save_fails: scripted.chosen_files = {file("missing folder/saved.tbl")}; break;
        case Answer::discard:
        case Answer::cancel: break;
        }
        // Scripted files are used in order. For Load after Yes, the first goes to the save dialog
        // and this one to the load dialog; after No there is no save dialog, and this one is the
        // first.
        scripted.chosen_files.push_back(other); // for Load
        trigger(w, action);

        QVERIFY(!scripted.messages.empty());
        QCOMPARE(scripted.messages[0].text, save_question);
        QCOMPARE(scripted.messages[0].buttons, velmora::MessageButtons::yes_no_cancel);
        // The save question stands for New's and Quit's own questions.
        const std::size_t questions = answer == Answer::save_fails ? 2 : 1;
        // A failed save adds its error message to the question, which makes two. In the other rows
        // a second message would mean that the action had asked its own question too.
        QCOMPARE(scripted.messages.size(), questions);

        const bool goes_ahead = answer == Answer::save || answer == Answer::discard;
        QCOMPARE(went_ahead(w, action), goes_ahead);
        if (!goes_ahead) {
            QVERIFY(w.isVisible());
            QVERIFY(same_state(shown_table(w), before));
            QVERIFY(t.design_changed());
        }
        // Only a completed save may leave this file behind; in the failing case the path lies in
        // another folder.
        QCOMPARE(QFile::exists(file("saved.tbl")), answer == Answer::save);
        // The file is compared with the snapshot taken before the action, because by now New or
        // Load has replaced the design. A save made too late would have written the new design
        // instead.
        if (answer == Answer::save) QCOMPARE(read(file("saved.tbl")).toStdString(), table_file_text(before));
    }

    void an_unchanged_design_is_given_up_as_before_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("question"); // the action's own, if any
        QTest::newRow("New") << Action::new_table << "Clear table and start anew?";
        QTest::newRow("Load") << Action::load << "";
        QTest::newRow("Table Creator's Quit") << Action::quit_here << "Really quit?";
        QTest::newRow("another tab's Quit") << Action::quit_elsewhere << "";
        QTest::newRow("closing the window") << Action::close_window << "Really quit?";
    }

    void an_unchanged_design_is_given_up_as_before()
    {
        QFETCH(Action, action);
        QFETCH(QString, question);
        MainWindow& w = start();
        table_tab(w);
        design_and_save(w);
        // Used by the Load row; the other actions open no file dialog.
        scripted.chosen_files = {write("other.tbl", QByteArray::fromStdString(table_file_text(other_table())))};
        trigger(w, action);
        QCOMPARE(scripted.messages.size(), std::size_t(question.isEmpty() ? 0 : 1));
        if (!question.isEmpty()) QCOMPARE(scripted.messages[0].text, question);
        // With nothing to lose, the action has to go through whether or not it asked its own
        // question.
        QVERIFY(went_ahead(w, action));
    }

    void loading_and_clearing_count_as_unchanged_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("after Load") << Step::load;
        QTest::newRow("after New") << Step::new_table;
    }

    void loading_and_clearing_count_as_unchanged()
    {
        QFETCH(Step, step);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        QVERIFY(t.design_changed());
        // The step answers No to the save question, so it is the load or the clearing that resets
        // the mark, and not a save.
        take_step(w, step);
        QVERIFY(!t.design_changed());
        // A further change must set the mark again, so that work on a loaded or new table is
        // protected too.
        select_size(w, "cboNumberOfRows", 5);
        QVERIFY(t.design_changed());
    }
};

// Supplies main with a QApplication and runs the test slots. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TableCreatorChangesTest)
#include "table_creator_changes_test.moc"
