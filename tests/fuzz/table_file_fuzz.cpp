// Fuzzes the table file reader and writer: whatever the reader accepts must
// be written so that it reads back, and writing that again gives the same
// text.
#include "table_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "table file round trip: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto first = velmora::ReadTableFileText(input);
    const auto* table = std::get_if<velmora::TableFile>(&first);
    if (table == nullptr) return 0;

    const std::string text = velmora::TableFileText(*table);
    const auto second = velmora::ReadTableFileText(text);
    if (const auto* reason = std::get_if<std::string>(&second)) fail("the written text is refused", *reason);
    if (velmora::TableFileText(std::get<velmora::TableFile>(second)) != text) {
        fail("written again, the text differs", text);
    }
    return 0;
}
