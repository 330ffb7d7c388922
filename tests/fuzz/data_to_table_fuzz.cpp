// Fuzzes the table conversion: any separator character, padding of 0 to 15,
// every flag, colours, and table sizes set or left out.
#include "data_to_table.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velmora::fuzz::FuzzFiles files(data, size, 4);
    velm62::DataToTableRequest request;
    request.input = files.input();
    request.output = files.output();
    request.separator = files.option(0);
    request.padding_spaces = files.option(1) & 15;
    request.add_wrapper = files.flag(1, 4);
    request.center_text = files.flag(1, 5);
    request.center_table = files.flag(1, 6);
    if (files.flag(1, 7)) request.text_colour = request.background_colour = "#FFFFCC";
    request.width = files.flag(2, 0) ? files.option(3) * 4 : -1;
    request.width_in_pixels = files.flag(2, 1);
    request.border = files.flag(2, 2) ? files.option(3) % 101 : -1;
    request.cell_padding = files.flag(2, 3) ? files.option(3) % 50 : -1;
    request.cell_spacing = files.flag(2, 4) ? 4 : -1;
    velm62::data_to_table(request);
    return 0;
}
