// Fuzzes the text conversion: template or text mode, custom or missing
// header and footer files, colours.
#include "fuzz_files.h"
#include "text_to_html.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velmora::fuzz::FuzzFiles files(data, size, 1);
    const bool template_mode = files.flag(0, 0);
    // The input file doubles as a custom header or footer.
    const std::string header = files.flag(0, 1) ? files.input() : files.flag(0, 2) ? files.missing() : "";
    const std::string footer = files.flag(0, 3) ? files.input() : files.flag(0, 4) ? files.missing() : "";
    const std::string colour = files.flag(0, 5) ? "#12AB9F" : "";
    velm62::text_to_html({"Fuzz", template_mode ? "" : files.input(), files.output(), header, footer, colour, colour});
    return 0;
}
