// Fuzzes the text conversion through its C function: template or text mode,
// a fuzzed title, colours valid or not (one without the other), header and
// footer files of fuzzed contents, missing, or the input itself, and outputs
// that cannot or must not be written, the input read and the page written in
// every encoding the flags choose, mended or as the plain function writes it.
#include "fuzz_files.h"
#include "velm62.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora::fuzz;
    FuzzedDataProvider in(data, size);
    const bool template_mode = in.ConsumeIntegralInRange(0, 7) == 0;
    const bool input_missing = in.ConsumeIntegralInRange(0, 15) == 0;
    const std::string title = in.ConsumeRandomLengthString(80);
    const std::string text_colour = colour(in);
    const std::string background_colour = colour(in);
    const std::string input_path = path("input.txt");
    const std::string header = extra_file(in, "header.htm", input_path);
    const std::string footer = extra_file(in, "footer.htm", input_path);
    const std::string output_path = output(in, input_path);
    const std::int32_t reserved = in.ConsumeIntegral<std::int32_t>();
    const std::int32_t flags = number(in, 0, 15) | (in.ConsumeBool() ? VELM62_TEXT_MENDED : 0);
    write("input.txt", in.ConsumeRemainingBytesAsString());
    const std::string input = template_mode ? "" : input_missing ? missing() : input_path;
    txt2h_ex(title.c_str(), input.c_str(), output_path.c_str(), header.c_str(), footer.c_str(), text_colour.c_str(),
             background_colour.c_str(), reserved, flags);
    return 0;
}
