// Fuzzes the table conversion through its C function: any separator,
// paddings, flags, colours valid or not, widths, borders, paddings and
// spacings over their range and beyond, every input and page encoding and
// both ways of reading (lines or CSV) the flags choose, and outputs that
// cannot or must not be written.
#include "fuzz_files.h"
#include "velm62.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora::fuzz;
    FuzzedDataProvider in(data, size);
    const std::int32_t separator = in.ConsumeBool() ? in.PickValueInArray({',', ';', ' ', '\t'}) : number(in, 0, 255);
    const std::int32_t padding = count(in, 0, 12);
    const std::int32_t wrapper = number(in, 0, 1);
    const std::int32_t center_text = number(in, 0, 1);
    const std::int32_t center_table = number(in, 0, 1);
    const std::string text_colour = colour(in);
    const std::string background_colour = colour(in);
    const std::int32_t width = number(in, -1, 1000);
    const std::int32_t width_in_pixels = number(in, 0, 1);
    const std::int32_t border = number(in, -1, 100);
    const std::int32_t cell_padding = number(in, -1, 100);
    const std::int32_t cell_spacing = number(in, -1, 100);
    const std::int32_t flags = number(in, 0, 63);
    const std::string input = in.ConsumeIntegralInRange(0, 15) == 0 ? missing() : path("input.txt");
    const std::string output_path = output(in, input);
    write("input.txt", in.ConsumeRemainingBytesAsString());
    reg_tbl_ex(input.c_str(), output_path.c_str(), separator, padding, wrapper, center_text, center_table,
               text_colour.c_str(), background_colour.c_str(), width, width_in_pixels, border, cell_padding,
               cell_spacing, flags);
    return 0;
}
