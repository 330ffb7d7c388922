// Why a file of a run cannot be used, in the system's words, for the result
// line of a run that failed on it.
#pragma once

#include <QString>

#include <string>

namespace velmora {

// Why the file cannot be opened for reading ("No such file or directory");
// empty when it can.
QString why_unreadable(const QString& path);

// Why the file cannot be opened for writing ("Permission denied"); empty
// when it can. Nothing is written, and a file made to find out is removed.
QString why_unwritable(const QString& path);

// The files of a run, as the library was given them.
struct RunFiles {
    QString input = {};
    QString output = {};
    QString header = {};
    QString footer = {};
};

// The result caption for a library result: a failure to open or read a file
// is followed by the file's name and why, as in
//     Could not open output file. "/srv/page.htm": Permission denied.
// The reason for a failed read is the error number the library left in
// errno: call this right after the library call.
QString explained_caption(const std::string& caption, int code, const RunFiles& files);

} // namespace velmora
