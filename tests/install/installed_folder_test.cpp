// The desktop program's installed folder, used as velm877 uses it: the window
// takes its texts from the installed velm_text.dat through the installed
// pluvex6, and converts with the installed velm62, not with the build tree's.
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
        velmora::MainWindow& w = start();
        write("prog.c", "int main(void) { return 0; }\n");
        w.SSTab1->setCurrentIndex(2);
        w.txbInputFile[1]->setText(file("prog.c"));
        w.txbOutputFile[1]->setText(file("prog.htm"));
        QTest::mouseClick(w.cmdPerformOperation[1], Qt::LeftButton);
        QCOMPARE(w.Label2[1]->text(), QString("Conversion successful."));
        QVERIFY(read(file("prog.htm")).contains("int main(void) { return 0; }\r\n"));
        QVERIFY(mapped_files().contains(VELM877_FOLDER "/libvelm62.so"));
    }
};

QTEST_MAIN(InstalledFolderTest)
#include "installed_folder_test.moc"
