// velm877: the Velmora desktop program.
#include "shell/command_line.h"
#include "shell/main_window.h"

#include <QApplication>

#include <cstdio>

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
    case velmora::CommandLine::Action::start:
        break;
    }

    QApplication application(argc, argv);
    velmora::MainWindow window;
    if (!window.start()) return 1;
    if (!command_line.table_file.isEmpty()) window.open_table_file(command_line.table_file);
    return QApplication::exec();
}
