// Fuzzes the reader and writer of the settings file velm.usr, found as
// start-up finds it: whatever the file holds, the names read are written back
// and read again as the same names, trimmed of spaces.
#include "fuzz_files.h"
#include "platform/text_trim.h"
#include "shell/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Names the line and shows the start of its name.
[[noreturn]] void fail(const char* what, std::size_t line, const QString& name)
{
    std::fprintf(stderr, "settings file round trip: %s on line %zu: \"%s\" (%lld characters)\n", what, line + 1,
                 name.left(80).toUtf8().constData(), static_cast<long long>(name.size()));
    std::abort();
}

QString path(const char* name) { return QString::fromStdString(velmora::fuzz::path(name)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    const QString settings = settings_file_path(QString::fromStdString(fuzz::folder()), "Orvane", "velm.usr");
    fuzz::write("Orvane/velm.usr", std::string_view(reinterpret_cast<const char*>(data), size));
    const RememberedFileNames read = read_file_names(settings);
    if (!write_file_names(path("written.usr"), read)) fail("the names read were not written", 0, read[0]);
    const RememberedFileNames read_again = read_file_names(path("written.usr"));
    for (std::size_t line = 0; line < read.size(); ++line)
        if (read_again[line] != trim_spaces(read[line])) fail("a name read back differs", line, read[line]);
    return 0;
}
