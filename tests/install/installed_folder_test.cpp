// The desktop program's installed folder, used as velm877 uses it: the window
// takes its texts from the installed velm_text.dat through the installed
// pluvex6, and converts with the installed velm62, not with the build tree's:
// the one library file, which the folder's libvelm62.so links to. A table
// file named on the command line opens on the Table Creator.
#include "controls.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "table/table_file.h"
#include "tablecreator/table_creator.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// The files mapped into this process.
QString mapped_files()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return QString::fromStdString(text.str());
}

} // namespace

class InstalledFolderTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void the_title_holds_the_installed_name_and_the_version()
    {
        QCOMPARE(start().windowTitle(), QString(WINDOW_TITLE));
        QVERIFY(scripted.messages.empty());
        QVERIFY(mapped_files().contains(VELM877_FOLDER "/libpluvex6.so"));
    }

    void a_conversion_uses_the_installed_library()
    {
        using velmora::Tool;
        using velmora::test::control;
        velmora::MainWindow& w = start();
        write("prog.c", "int main(void) { return 0; }\n");
        control<QTabWidget>(w, "SSTab1")->setCurrentIndex(velmora::tab_of(Tool::code_to_html));
        control<QLineEdit>(w, "txbInputFile", Tool::code_to_html)->setText(file("prog.c"));
        control<QLineEdit>(w, "txbOutputFile", Tool::code_to_html)->setText(file("prog.htm"));
        QTest::mouseClick(control<QPushButton>(w, "cmdPerformOperation", Tool::code_to_html), Qt::LeftButton);
        QCOMPARE(control<QLabel>(w, "Label2", Tool::code_to_html)->text(), QString("Conversion successful."));
        QVERIFY(read(file("prog.htm")).contains("int main(void) { return 0; }\r\n"));
        QVERIFY(mapped_files().contains(VELM62_FILE));
    }

    void a_table_file_named_at_start_opens_on_the_table_creator_data()
    {
        velmora::TableFile design;
        design.design.FitCellsToGrid(3, 2);
        design.design.cell(1, 1).Content = "Fruit";
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<int>("rows");            // the design's rows after start
        QTest::addColumn<QString>("message");     // %1: the file
        QTest::newRow("a design") << QByteArray::fromStdString(velmora::table_file_text(design)) << 3 << QString();
        QTest::newRow("not a table file") << QByteArray("rows\r\n") << 6
                                          << QString("Error when attempting to load table.\n\n%1:\n"
                                                     "line 1: not a whole number");
        QTest::newRow("no such file") << QByteArray() << 6
                                      << QString("Error when attempting to load table.\n\n"
                                                 "cannot read %1: No such file or directory");
    }

    void a_table_file_named_at_start_opens_on_the_table_creator()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, rows);
        QFETCH(QString, message);
        if (!contents.isNull()) write("design.tbl", contents);
        // A name without a folder is the current folder's, where velm877 starts.
        QDir::setCurrent(files.path());
        const velmora::CommandLine command_line = velmora::read_command_line({"velm877", "design.tbl"});
        QCOMPARE(command_line.action, velmora::CommandLine::Action::start);
        QCOMPARE(command_line.table_file, file("design.tbl"));

        velmora::MainWindow& w = start();
        w.open_table_file(command_line.table_file);
        QCOMPARE(velmora::test::control<QTabWidget>(w, "SSTab1")->currentIndex(),
                 velmora::tab_of(velmora::Tool::table_creator));
        QCOMPARE(w.table_creator().design().intNumRows, rows);
        QCOMPARE(w.table_creator().design().cell(1, 1).Content == "Fruit", rows == 3);
        QCOMPARE(scripted.messages.empty(), message.isEmpty());
        if (!message.isEmpty()) QCOMPARE(scripted.messages.back().text, message.arg(file("design.tbl")));
        // The tab names the design's file.
        const QString tab =
            velmora::test::control<QTabWidget>(w, "SSTab1")->tabText(velmora::tab_of(velmora::Tool::table_creator));
        QCOMPARE(tab.endsWith(" - design.tbl"), message.isEmpty());
    }
};

QTEST_MAIN(InstalledFolderTest)
#include "installed_folder_test.moc"
