// Fuzzes the code conversion with margins and tab widths of 0 to 15.
#include "code_to_html.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velmora::fuzz::FuzzFiles files(data, size, 1);
    velm62::code_to_html({files.input(), files.output(), files.option(0) & 15, files.option(0) >> 4});
    return 0;
}
