// velm877's options, read with QCommandLineParser: -h/--help, -v/-V/--version,
// and a table file to open; everything else the window shows.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace velmora {

namespace {

// The options every Qt program takes, which QApplication removes from the
// arguments itself: those with a value, then those without.
const QStringList qt_options_with_value = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                           "display",         "geometry",           "style",         "stylesheet"};
const QStringList qt_flags = {"reverse", "widgetcount", "nograb", "dograb"};

void accept_qt_options(QCommandLineParser& parser)
{
    for (const QString& name : qt_options_with_value) {
        QCommandLineOption option(name, QString(), "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : qt_flags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine refusal(const QString& reason)
{
    return {CommandLine::Action::refuse, "velm877: " + reason + "\nTry 'velm877 --help' for more information.\n", {}};
}

} // namespace

CommandLine read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "The Velmora desktop program: turns text, program code, item lists and delimited data into HTML\n"
        "pages, lists and tables, and designs tables. Qt's options (-platform, -style) are taken too.");
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    // -V as velmora and most tools take it, -v as velm877 always did.
    const QCommandLineOption version({"v", "V", "version"}, "Show the version and exit.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("FILE.tbl", "A table file (.tbl) to open in the Table Creator.", "[FILE.tbl]");
    accept_qt_options(parser);

    if (!parser.parse(arguments)) return refusal(parser.errorText());
    // Made without an application, the help names no program; it names velm877.
    if (parser.isSet(help))
        return {CommandLine::Action::answer, parser.helpText().replace("<executable_name>", "velm877"), {}};
    if (parser.isSet(version)) return {CommandLine::Action::answer, QString("velm877 %1\n").arg(VELMORA_VERSION), {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return refusal("Only one table file can be opened.");
    CommandLine start;
    if (!files.isEmpty()) start.table_file = QFileInfo(files.front()).absoluteFilePath();
    return start;
}

} // namespace velmora
