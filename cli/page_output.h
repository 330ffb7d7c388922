// Writing one page: into a temporary file that takes the page's place only
// when the conversion succeeded and the whole page reached the disk, so a
// page is complete or absent; or to standard output for "-".
#pragma once

#include <functional>
#include <string>

namespace velmora::cli {

// The outcome of one conversion: whether it succeeded and its sentence;
// output_failed marks a failure of the page itself (the library's "output
// not opened", which also stands for a failed write).
struct Outcome {
    bool succeeded;
    std::string sentence;
    bool output_failed = false;
};

// Converts into the named file, which already carries the page's name.
using PageConversion = std::function<Outcome(const std::string& page)>;

// Writes the page named output, or to standard output for "-". An existing
// page is replaced only with force and keeps its permissions; a read-only
// one is not replaced; a symbolic link is replaced by the page, its target
// never written.
Outcome write_page(const std::string& output, bool force, const PageConversion& convert);

} // namespace velmora::cli
