// Throughput of the code, list and table conversions on large generated
// files, each beside a plain copy of the same file (the code also with its
// page written in UTF-8, the table also read as CSV), and their peak memory
// for a file of 1 MB and one of 1 GB.
#include "bench_files.h"
#include "velm62/conversions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace fs = std::filesystem;
using velmora::bench::generated_file;
using velmora::bench::list_shapes;
using velmora::bench::measure;
using velmora::bench::measure_plain_copy;
using velmora::bench::output_file;
using velmora::bench::peak_memory;
using velmora::bench::throughput;
using velmora::bench::write_csv;
using velmora::bench::write_source;

namespace {

// The three helpers name their files by shape and size, so a copy and the conversions beside it
// read the very same file. It is generated before measure starts, outside the timed loop.
fs::path source_file(std::int64_t megabytes) { return generated_file("source", megabytes, write_source); }
fs::path data_file(std::int64_t megabytes) { return generated_file("data", megabytes, write_csv); }
fs::path list_file(std::size_t separation, std::int64_t megabytes)
{
    return generated_file(list_shapes[separation].name, megabytes, list_shapes[separation].write);
}

// Only the page's encoding differs between the two benchmarks that call this; the input is read as
// Windows-1252 in both, which keeps their figures comparable.
void code_to_html(benchmark::State& state, velm62::PageEncoding page)
{
    const fs::path input = source_file(state.range(0));
    const std::string output = output_file("source.htm");
    measure(state, input, output, [&] {
        return velm62::code_to_html({input.string(), output, 4, 4, velm62::InputEncoding::windows1252, page}) == 0;
    });
}

void CodeToHtml(benchmark::State& state) { code_to_html(state, velm62::PageEncoding::windows1252); }
void CodeToHtmlUtf8Page(benchmark::State& state) { code_to_html(state, velm62::PageEncoding::utf8); }

void DataToList(benchmark::State& state)
{
    // The first argument picks the shape of the list, the second its size in MB.
    const auto separation = static_cast<std::size_t>(state.range(0));
    const fs::path input = list_file(separation, state.range(1));
    state.SetLabel(list_shapes[separation].name);
    velm62::DataToListRequest request;
    request.input = input.string();
    request.output = output_file("list.htm");
    request.ordered = true;
    request.source = velm62::ItemSource::file;
    // The same number serves as index into list_shapes and as ItemSeparation, so the two must stay
    // in the same order; otherwise a list would be read with the wrong separation.
    request.separation = static_cast<velm62::ItemSeparation>(separation);
    // Success is a result above 0 here, unlike the code conversion, where it is 0.
    measure(state, input, request.output, [&] { return velm62::data_to_list(request) > 0; });
}

// Both variants read the same generated CSV file and differ only in the csv flag.
void data_to_table(benchmark::State& state, bool csv)
{
    const fs::path input = data_file(state.range(0));
    velm62::DataToTableRequest request;
    request.input = input.string();
    request.output = output_file("table.htm");
    // The desktop program's start values.
    request.padding_spaces = 2;
    request.border = 1;
    request.cell_padding = 4;
    request.cell_spacing = 4;
    request.csv = csv;
    measure(state, input, request.output, [&] { return velm62::data_to_table(request).code == 0; });
}

void DataToTable(benchmark::State& state) { data_to_table(state, false); }
void DataToTableCsv(benchmark::State& state) { data_to_table(state, true); }

// Plain copies of the same inputs, for comparison.
void CopyOfSource(benchmark::State& state) { measure_plain_copy(state, source_file(state.range(0))); }
void CopyOfList(benchmark::State& state)
{
    // The label shows the shape's name beside its number, matching the label of DataToList.
    state.SetLabel(list_shapes[static_cast<std::size_t>(state.range(0))].name);
    measure_plain_copy(state, list_file(static_cast<std::size_t>(state.range(0)), state.range(1)));
}
void CopyOfData(benchmark::State& state) { measure_plain_copy(state, data_file(state.range(0))); }

} // namespace

BENCHMARK(CopyOfSource)->Arg(64)->Apply(throughput);
BENCHMARK(CodeToHtml)->Arg(64)->Apply(throughput);
BENCHMARK(CodeToHtmlUtf8Page)->Arg(64)->Apply(throughput);
// Each pair of the two lists becomes a run: (0, 64), (1, 64), (2, 64) and (3, 64). DataToList
// takes the same pairs, so every list has its copy to compare with.
BENCHMARK(CopyOfList)->ArgsProduct({{0, 1, 2, 3}, {64}})->Apply(throughput);
BENCHMARK(DataToList)->ArgsProduct({{0, 1, 2, 3}, {64}})->Apply(throughput);
BENCHMARK(CopyOfData)->Arg(64)->Apply(throughput);
BENCHMARK(DataToTable)->Arg(64)->Apply(throughput);
BENCHMARK(DataToTableCsv)->Arg(64)->Apply(throughput);

// Registered a second time with other settings: one run at 1 MB and one at 1024 MB. A peak that
// hardly differs between the two shows that memory use does not grow with the input.
BENCHMARK(CodeToHtml)->Arg(1)->Arg(1024)->Apply(peak_memory);
// Only the first list shape is measured for memory, at both sizes.
BENCHMARK(DataToList)->ArgsProduct({{0}, {1, 1024}})->Apply(peak_memory);
BENCHMARK(DataToTable)->Arg(1)->Arg(1024)->Apply(peak_memory);
