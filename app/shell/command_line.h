// The options of velm877, read before the window's application exists, so
// that --help and --version answer without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

struct CommandLine {
    enum class Action {
        start,  // make the window
        answer, // print text on standard output and end with 0 (help, version)
        refuse, // print text on standard error and end with 2 (wrong usage)
    };
    Action action = Action::start;
    QString text;
    // The table file to open in the Table Creator, as an absolute path; empty
    // when none is named.
    QString table_file;
};

// Reads the program's arguments, its name first. Qt's own options (-platform,
// -style and the like) are accepted and left for the application to take.
CommandLine read_command_line(const QStringList& arguments);

} // namespace velmora
