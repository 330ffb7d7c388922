// velm877: the Velmora desktop program.
#include "shell/command_line.h"
#include "shell/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's first warning while it looks for a display: why it found none.
QString platform_warning;

// Qt ends the program with a fatal message, and abort(), when it finds no
// display to open a window on. Made the program's own: what is missing, Qt's
// reason, and exit status 1.
void on_platform_failure(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        if (platform_warning.isEmpty()) platform_warning = message;
        return;
    }
    const QString reason = platform_warning.isEmpty() ? message.section(u'\n', 0, 0) : platform_warning;
    std::fputs(("velm877: No display was found to open the window on; velmora converts files without one.\n"
                "(" +
                reason + ")\n")
                   .toLocal8Bit()
                   .constData(),
               stderr);
    // Qt is half made: nothing of it is to be torn down.
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    // The options are read before the application is made: answering --help
    // or --version, or refusing a wrong option, needs no display.
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    const velmora::CommandLine command_line = velmora::read_command_line(arguments);
    switch (command_line.action) {
    case velmora::CommandLine::Action::answer:
        std::fputs(command_line.text.toLocal8Bit().constData(), stdout);
        return 0;
    case velmora::CommandLine::Action::refuse:
        std::fputs(command_line.text.toLocal8Bit().constData(), stderr);
        return 2;
    case velmora::CommandLine::Action::start: break;
    }

    // Qt's warnings while it looks for a display are held back: a failure
    // is told in two lines, and a display found needs none of them.
    const QtMessageHandler qt_handler = qInstallMessageHandler(on_platform_failure);
    QApplication application(argc, argv);
    qInstallMessageHandler(qt_handler);
    velmora::MainWindow window;
    if (!window.start()) return 1;
    if (!command_line.table_file.isEmpty()) window.open_table_file(command_line.table_file);
    return QApplication::exec();
}
