// Fuzzes the list conversion through its C function: every option over its
// whole range and beyond, start numbers from 0 to past 1000, generated and
// read lists in every input and page encoding the flags choose, and outputs that
// cannot or must not be written.
#include "fuzz_files.h"
#include "velm62.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora::fuzz;
    FuzzedDataProvider in(data, size);
    const std::int32_t ordered = number(in, 0, 1);
    const std::int32_t style = number(in, 0, 5);
    const std::int32_t source = number(in, 0, 2);
    const std::int32_t items = count(in, 1, 999);
    const std::int32_t start = number(in, 0, 1001);
    const std::int32_t separation = number(in, 0, 3);
    const std::int32_t wrapper = number(in, 0, 1);
    const std::int32_t center = number(in, 0, 1);
    const std::int32_t flags = number(in, 0, 15);
    const std::string input = in.ConsumeIntegralInRange(0, 15) == 0 ? missing() : path("input.txt");
    const std::string output_path = output(in, input);
    write("input.txt", in.ConsumeRemainingBytesAsString());
    datalist_ex(input.c_str(), output_path.c_str(), ordered, style, source, items, start, separation, wrapper, center,
                flags);
    return 0;
}
