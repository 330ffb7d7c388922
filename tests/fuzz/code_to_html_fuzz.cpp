// Fuzzes the code conversion through its C function, with margins and tab
// widths over their whole range and beyond, and outputs that cannot or must
// not be written, reading its input and writing its page in every encoding
// the flags choose.
#include "fuzz_files.h"
#include "velm62.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora::fuzz;
    FuzzedDataProvider in(data, size);
    const std::int32_t margin = count(in, 0, 8);
    const std::int32_t tab = count(in, 1, 8);
    const std::int32_t flags = number(in, 0, 15);
    const std::string input = in.ConsumeIntegralInRange(0, 15) == 0 ? missing() : path("input.txt");
    const std::string output_path = output(in, input);
    write("input.txt", in.ConsumeRemainingBytesAsString());
    c2h_ex(input.c_str(), output_path.c_str(), margin, tab, flags);
    return 0;
}
