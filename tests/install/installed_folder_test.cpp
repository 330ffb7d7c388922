// The desktop program's installed folder, used as velm877 uses it: the window
// takes its texts from the installed velm_text.dat through the installed
// pluvex6, and converts with the installed velm62, not with the build tree's.
#include "controls.h"
#include "shell/main_window.h"
#include "window_fixture.h"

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
        QVERIFY(mapped_files().contains(VELM877_FOLDER "/libvelm62.so"));
    }
};

QTEST_MAIN(InstalledFolderTest)
#include "installed_folder_test.moc"
