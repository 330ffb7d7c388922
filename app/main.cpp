// velm877: the Velmora desktop program.
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    velmora::MainWindow window;
    if (!window.start()) return 1;
    return QApplication::exec();
}
