// Fuzzes the list conversion: every kind, style (also ones not offered),
// item source and separation (also an unknown one), generated lists of up to
// 255 items from any start number.
#include "data_to_list.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velmora::fuzz::FuzzFiles files(data, size, 4);
    velm62::DataToListRequest request;
    request.input = files.input();
    request.output = files.output();
    request.ordered = files.flag(0, 0);
    request.add_wrapper = files.flag(0, 1);
    request.center = files.flag(0, 2);
    request.source = static_cast<velm62::ItemSource>(files.option(0) >> 3 & 3);
    request.list_style = files.option(1) % 8 - 1;
    request.separation = static_cast<velm62::ItemSeparation>(files.option(1) >> 3 & 7);
    request.number_of_items = files.option(2) - 8;
    request.start_number = static_cast<std::int8_t>(files.option(3)) * 1000;
    velm62::data_to_list(request);
    return 0;
}
