// Table designs kept in files as a document editor keeps documents: Ctrl+S
// saves to the design's file without asking, Ctrl+Shift+S and "Save as file..."
// ask for a name, Ctrl+O loads, Ctrl+N starts anew; the tab names the file
// and marks a change; a failed load names the file and why; the characters
// typed come back as typed.
#include "table_creator_driver.h"
#include "window_fixture.h"

#include "encoding/windows1252.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using velmora::MainWindow;
using velmora::tab_of;
using velmora::TableCreator;
using velmora::TableFile;
using velmora::Tool;
using velmora::test::activated;
using velmora::test::control;
using velmora::test::edit_cell;
using velmora::test::grid;
using velmora::test::inside;
using velmora::test::result_line;
using velmora::test::save_load_button;
using velmora::test::select_size;
using velmora::test::shown_table;
using velmora::test::table_tab;
using velmora::test::tabs;

namespace {

const QKeySequence save_keys(Qt::CTRL | Qt::Key_S);
const QKeySequence save_as_keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence load_keys(Qt::CTRL | Qt::Key_O);
const QKeySequence new_keys(Qt::CTRL | Qt::Key_N);
const QKeySequence undo_keys(Qt::CTRL | Qt::Key_Z);

// The keys pressed while the grid has the focus.
void press(MainWindow& w, const QKeySequence& keys)
{
    activated(w);
    grid(w).setFocus();
    QTest::keySequence(&grid(w), keys);
}

QString tab_name(const MainWindow& w) { return tabs(w)->tabText(tab_of(Tool::table_creator)); }

QPushButton* save_as_button(const MainWindow& w) { return control<QPushButton>(w, "cmdSaveAs"); }

// A 2 x 3 table whose cell (1, 1) says "loaded".
TableFile small_table()
{
    TableFile table;
    table.design.FitCellsToGrid(2, 3);
    table.design.cell(1, 1).Content = "loaded";
    return table;
}

// The same folder, whether or not its name ends in a separator.
bool same_folder(const QString& a, const QString& b) { return QDir::cleanPath(a) == QDir::cleanPath(b); }

} // namespace

class TableCreatorFilesTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void ctrl_s_saves_to_the_designs_file_without_asking()
    {
        MainWindow& w = activated(start());
        TableCreator& t = table_tab(w);
        const QString base = tab_name(w);
        QVERIFY(!base.contains('*'));
        select_size(w, "cboNumberOfRows", 4);
        QCOMPARE(tab_name(w), base + " *");

        // The first save asks for a name; "&" in it is no mnemonic on the tab.
        const QString path = file("prices & more.tbl");
        scripted.chosen_files = {path};
        press(w, save_keys);
        QCOMPARE(scripted.dialogs.size(), std::size_t(1));
        QCOMPARE(scripted.dialogs[0].title, QString("Save table as"));
        QCOMPARE(t.table_file_name(), path);
        QCOMPARE(tab_name(w), base + " - prices && more.tbl");
        QCOMPARE(result_line(w, Tool::table_creator)->text(), "Table design saved in " + path + ".");

        // Later saves, by key and by button, go to the file: no chooser, no
        // question.
        select_size(w, "cboNumberOfColumns", 3);
        QCOMPARE(tab_name(w), base + " - prices && more.tbl *");
        press(w, save_keys);
        QCOMPARE(read(path).toStdString(), table_file_text(shown_table(w)));
        QCOMPARE(tab_name(w), base + " - prices && more.tbl");
        select_size(w, "cboNumberOfColumns", 2);
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QCOMPARE(read(path).toStdString(), table_file_text(shown_table(w)));
        QCOMPARE(scripted.dialogs.size(), std::size_t(1));
        QVERIFY(scripted.messages.empty());

        // Save as asks, proposing the file, and the design takes the new one;
        // cancelled, it keeps its file.
        scripted.chosen_files = {file("copy.tbl"), QString()};
        press(w, save_as_keys);
        QCOMPARE(scripted.dialogs.size(), std::size_t(2));
        QCOMPARE(scripted.dialogs[1].proposed_name, path);
        QVERIFY(scripted.dialogs[1].confirm_overwrite);
        QCOMPARE(t.table_file_name(), file("copy.tbl"));
        QCOMPARE(tab_name(w), base + " - copy.tbl");
        QTest::mouseClick(save_as_button(w), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.size(), std::size_t(3));
        QCOMPARE(t.table_file_name(), file("copy.tbl"));

        // A save that fails says so and keeps the change mark.
        QVERIFY(QFile::remove(file("copy.tbl")));
        QVERIFY(QDir().mkdir(file("copy.tbl")));
        select_size(w, "cboNumberOfRows", 2);
        press(w, save_keys);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].text, QString("Error when attempting to save table."));
        QCOMPARE(tab_name(w), base + " - copy.tbl *");
    }

    void ctrl_o_loads_and_ctrl_n_starts_anew()
    {
        MainWindow& w = activated(start());
        TableCreator& t = table_tab(w);
        const QString base = tab_name(w);
        const QString path = write("prices.tbl", QByteArray::fromStdString(table_file_text(small_table())));

        scripted.chosen_files = {path};
        press(w, load_keys);
        QCOMPARE(scripted.dialogs.size(), std::size_t(1));
        QCOMPARE(scripted.dialogs[0].title, QString("Load table"));
        QCOMPARE(t.design().cell(1, 1).Content, std::string("loaded"));
        QCOMPARE(t.table_file_name(), path);
        QCOMPARE(tab_name(w), base + " - prices.tbl");

        press(w, new_keys);
        QCOMPARE(scripted.messages.back().text, QString("Clear table and start anew?"));
        QVERIFY(t.design().cell(1, 1).Content.empty());
        QVERIFY(t.table_file_name().isEmpty());
        QCOMPARE(tab_name(w), base);

        // Undone, New gives the design back with its file, and Load the
        // design before it, with none.
        press(w, undo_keys);
        QCOMPARE(t.design().cell(1, 1).Content, std::string("loaded"));
        QCOMPARE(t.table_file_name(), path);
        QCOMPARE(tab_name(w), base + " - prices.tbl *");
        press(w, undo_keys);
        QVERIFY(t.design().cell(1, 1).Content.empty());
        QVERIFY(t.table_file_name().isEmpty());
        QCOMPARE(tab_name(w), base + " *");
    }

    void the_chooser_starts_in_the_last_table_folder_else_the_documents()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        });
        QVERIFY(QDir().mkpath(file("home")));
        qputenv("HOME", QFile::encodeName(file("home")));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(file("pages")));
        QVERIFY(QDir().mkpath(file("tables")));

        MainWindow& w = start();
        table_tab(w);
        const auto load_dialog_folder = [&] {
            scripted.chosen_files = {QString()};
            QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton);
            return scripted.dialogs.back().folder;
        };
        // Without a documents folder, where any chooser was left.
        scripted.chosen_files = {file("pages/t.htm")};
        QTest::mouseClick(control<QPushButton>(w, "cmdSpecifyOutputFile", Tool::table_creator), Qt::LeftButton);
        QVERIFY(same_folder(load_dialog_folder(), file("pages")));

        // The documents folder comes before another chooser's.
        QVERIFY(QDir().mkpath(file("home/Documents")));
        QVERIFY(same_folder(load_dialog_folder(), file("home/Documents")));

        // Once a table file was chosen, its folder.
        scripted.chosen_files = {file("tables/a.tbl")};
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QVERIFY(same_folder(scripted.dialogs.back().folder, file("home/Documents")));
        QVERIFY(QFile::exists(file("tables/a.tbl")));
        QTest::mouseClick(save_load_button(w, 2), Qt::LeftButton);
        QVERIFY(w.table_creator().table_file_name().isEmpty());
        QVERIFY(same_folder(load_dialog_folder(), file("tables")));
    }

    void a_failed_load_names_the_file_and_why_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason"); // %1: the file
        QTest::newRow("a line short of numbers") << true << "%1:\nline 8: expected 6 numbers, found 3";
        QTest::newRow("no such file") << false << "cannot read %1: No such file or directory";
    }

    void a_failed_load_names_the_file_and_why()
    {
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        MainWindow& w = start();
        table_tab(w);
        TableFile one_cell;
        one_cell.design.FitCellsToGrid(1, 1);
        QByteArray text = QByteArray::fromStdString(table_file_text(one_cell));
        // Line 8 holds the cell's alignments, width and height.
        QList<QByteArray> lines = text.split('\n');
        lines[7] = "0 0 -1\r";
        const QString path = exists ? write("damaged.tbl", lines.join('\n')) : file("missing.tbl");

        scripted.chosen_files = {path};
        QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton);
        QCOMPARE(scripted.messages.size(), std::size_t(1));
        QCOMPARE(scripted.messages[0].title, QString("Load table error"));
        QCOMPARE(scripted.messages[0].text, "Error when attempting to load table.\n\n" + reason.arg(path));
    }

    void characters_come_back_as_typed()
    {
        MainWindow& w = activated(start());
        TableCreator& t = table_tab(w);
        const QString typed = QString::fromUtf8("\xC5\x99 \xE2\x86\x92 \xC3\xA4 \"\xC3\xBD\""); // ř → ä "ý"
        const QString face = QString::fromUtf8("\xC3\x84rial \xC5\x99");                        // Ärial ř
        edit_cell(w, inside(w, 1, 1), [&](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbCellContent")->setText(typed);
            control<QLineEdit>(d, "txbFontFace")->setText(face);
            control<QPushButton>(d, "cmdAccept")->click();
        });
        scripted.chosen_files = {file("characters.tbl")};
        press(w, save_keys);
        // The file stays Windows-1252, as older readers take it.
        QVERIFY(read(file("characters.tbl"))
                    .contains("\r\n\"&#345; &#8594; \xE4 \xFD&yacute;\xFD\"\r\n\"\xC4rial &#345;\"\r\n"));

        scripted.chosen_files = {file("characters.tbl")};
        press(w, new_keys);
        press(w, load_keys);
        QCOMPARE(QString::fromStdString(t.design().cell(1, 1).Content), typed);
        QString shown_content;
        QString shown_face;
        edit_cell(w, inside(w, 1, 1), [&](velmora::CellInfoDialog& d) {
            shown_content = control<QLineEdit>(d, "txbCellContent")->text();
            shown_face = control<QLineEdit>(d, "txbFontFace")->text();
        });
        QCOMPARE(shown_content, typed);
        QCOMPARE(shown_face, face);

        // A table file an editor saved in UTF-8.
        TableFile table = small_table();
        table.design.cell(1, 1).Content = "\xC3\xA4 \xE2\x86\x92"; // ä →
        const std::string utf8 =
            velmora::with_references_as_characters(velmora::windows1252_to_utf8(table_file_text(table)));
        scripted.chosen_files = {write("editor.tbl", QByteArray::fromStdString(utf8))};
        press(w, load_keys);
        QCOMPARE(t.design().cell(1, 1).Content, table.design.cell(1, 1).Content);
    }
};

QTEST_MAIN(TableCreatorFilesTest)
#include "table_creator_files_test.moc"
