// The names in the file fields as the tools use them: where a typed name
// points, the page name that follows an input, and the names an input or
// output may have.
#pragma once

#include <QString>

namespace velmora {

// The folder of a path, up to and including its last separator ("/" on
// POSIX, "\\" on Windows); empty when it has none.
QString folder_part(const QString& path);

// The file a field names, trimmed of spaces: "~" and "~/..." stand for the
// home folder, and a relative name lies in the home folder. Empty stays
// empty.
QString expanded_path(const QString& typed);

// The page name that follows an input file: the input's name with ".htm" in
// place of its extension (or added when it has none), in the input's folder
// when that folder can be written or does not exist, else in the folder
// the output field names, else in the home folder. Empty when the input
// names no file.
QString followed_output_name(const QString& input, const QString& output);

// Whether an output name is one that followed the input's name (in any
// folder).
bool follows_input_name(const QString& input, const QString& output);

// An output name as it is used: expanded, and with ".htm" added when its
// file name has no extension.
QString completed_output_name(const QString& typed);

// Whether a file is an HTML page by its name: it ends in ".htm" or ".html",
// in any letter case. Converting a page into a page is a mistake.
bool is_page_name(const QString& name);

// Whether a name exists and is not a regular file (a FIFO, a device, a
// folder): opening it could hold the window up for good.
bool is_special_file(const QString& path);

// The filters of the choosers of output pages, and of header and footer
// files.
inline constexpr const char* page_file_filters = "HTML files (*.htm *.html)";
inline constexpr const char* html_part_filters = "HTML files (*.htm *.html *.inc);;All files (*)";

} // namespace velmora
