// Writing one page: into a temporary file that takes the page's place only
// when the conversion succeeded and the whole page reached the disk, so a
// page is complete or absent; or to standard output for "-".
#pragma once

#include "run/leftover_folders.h"

#include <functional>
#include <string>

namespace velmora::cli {

// The outcome of one conversion: whether it succeeded and its sentence;
// output_failed marks a failure of the page itself (the library's "output
// not opened", which also stands for a failed write), input_failed an input
// that could not be opened, read_failed a file of the conversion that could
// not be read; notice, when not empty, is a sentence for standard error
// besides the outcome (a temporary folder left behind).
struct Outcome {
    bool succeeded;
    std::string sentence;
    bool output_failed = false;
    bool input_failed = false;
    bool read_failed = false;
    std::string notice = {};
};

// The outcome of a library call: whether it made a page, its sentence, and
// which file failed by its result code.
Outcome library_outcome(bool made_page, const std::string& sentence, int code);

// Converts into the named file, which already carries the page's name.
using PageConversion = std::function<Outcome(const std::string& page)>;

// Writes the page named output, or to standard output for "-", first
// removing leftover temporary folders where the page's temporary folder
// goes. A character device or a FIFO is written into directly, as standard
// output is; any other output that exists and is not a regular file (nor a
// symbolic link to one) is refused, and none is ever replaced. An existing page is replaced only with force:
// not a read-only one, and the page keeps the replaced file's permissions,
// set-group-ID bit, group and owner (these two where the process may set
// them); a symbolic link is replaced by the page, its target never written.
// Without force a page that appears while the run goes on is kept. A
// failure of the page gives the system's reason after its sentence; a page
// moved into place whose folder then fails to sync is such a failure, though
// it stays.
Outcome write_page(const std::string& output, bool force, LeftoverFolders& leftovers, const PageConversion& convert);

} // namespace velmora::cli
