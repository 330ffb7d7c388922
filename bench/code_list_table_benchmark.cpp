// Throughput of the code, list and table conversions on large generated
// files (see the text conversion's benchmark for a plain copy to compare).
#include "bench_files.h"
#include "code_to_html.h"
#include "data_to_list.h"
#include "data_to_table.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace fs = std::filesystem;
using velmora::bench::generated_file;
using velmora::bench::measure;
using velmora::bench::output_file;

namespace {

constexpr std::int64_t megabytes = 64;

std::string words(std::mt19937& random, int count)
{
    static const char* vocabulary[] = {"apples", "pears", "fresh", "from", "the", "market", "every", "week",
                                       "price", "per", "kilo", "caf\xE9", "order", "delivery", "<b>new</b>"};
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string(i ? " " : "") + vocabulary[random() % std::size(vocabulary)];
    return s;
}

// C source: indented with tabs, comparisons, strings, comments.
void write_source(std::string& text, std::mt19937& random, std::uintmax_t number)
{
    const std::string n = std::to_string(number);
    text += "/* Function " + n + ": checks the \"limits\" & returns the sum. */\n"
            "int sum_" + n + "(const int* values, int count)\n{\n"
            "\tint total = 0;\n"
            "\tfor (int i = 0; i < count && total <= LIMIT; ++i) {\n"
            "\t\tif (values[i] > 0 && values[i] < " + std::to_string(random() % 1000) + ")\n"
            "\t\t\ttotal += values[i];   \n"
            "\t}\n"
            "\tprintf(\"sum %d -> %s\\n\", total, total > 9 ? \"big\" : \"small\");\n"
            "\treturn total;\n}\n\n";
}

void write_lines(std::string& text, std::mt19937& random, std::uintmax_t)
{
    for (int i = 0; i < 8; ++i) text += "  " + words(random, 6 + static_cast<int>(random() % 6)) + "\r\n";
}

void write_blank_separated(std::string& text, std::mt19937& random, std::uintmax_t)
{
    for (int i = 0; i < 3; ++i) text += words(random, 10) + "\r\n";
    text += "\r\n";
}

void write_numerals(std::string& text, std::mt19937& random, std::uintmax_t number)
{
    text += std::to_string(number + 1) + ". " + words(random, 8) + "\r\n    " + words(random, 6) + "\r\n";
}

void write_asterisks(std::string& text, std::mt19937& random, std::uintmax_t)
{
    text += "* " + words(random, 8) + "\r\n  " + words(random, 6) + "\r\n";
}

// Comma-separated data: names, numbers, text with blanks, escaped commas,
// now and then a header row.
void write_csv(std::string& text, std::mt19937& random, std::uintmax_t number)
{
    if (number % 50 == 0) text += "\\TH Name,Age,Height,City,Change,Note,Date,Code\r\n";
    text += "Smith " + std::to_string(number) + "," + std::to_string(random() % 100) + ",1.8" +
            std::to_string(random() % 10) + ",London,+" + std::to_string(random() % 20) + "," +
            words(random, 3) + "\\, more," + "2026-12-" + std::to_string(1 + random() % 28) + ",  X" +
            std::to_string(random() % 999) + "  \r\n";
}

void CodeToHtml(benchmark::State& state)
{
    const fs::path input = generated_file("source", megabytes, write_source);
    const std::string output = output_file("source.htm");
    measure(state, input, output, [&] { return velm62::code_to_html({input.string(), output, 4, 4}) == 0; });
}

void DataToList(benchmark::State& state)
{
    constexpr std::array<std::pair<const char*, void (*)(std::string&, std::mt19937&, std::uintmax_t)>, 4> files = {
        {{"lines", write_lines},
         {"blank", write_blank_separated},
         {"numerals", write_numerals},
         {"asterisks", write_asterisks}}};
    const auto separation = static_cast<std::size_t>(state.range(0));
    const fs::path input = generated_file(files[separation].first, megabytes, files[separation].second);
    state.SetLabel(files[separation].first);
    velm62::DataToListRequest request;
    request.input = input.string();
    request.output = output_file("list.htm");
    request.ordered = true;
    request.source = velm62::ItemSource::file;
    request.separation = static_cast<velm62::ItemSeparation>(separation);
    measure(state, input, request.output, [&] { return velm62::data_to_list(request) > 0; });
}

void DataToTable(benchmark::State& state)
{
    const fs::path input = generated_file("data", megabytes, write_csv);
    velm62::DataToTableRequest request;
    request.input = input.string();
    request.output = output_file("table.htm");
    // The desktop program's start values.
    request.padding_spaces = 2;
    request.border = 1;
    request.cell_padding = 4;
    request.cell_spacing = 4;
    measure(state, input, request.output, [&] { return velm62::data_to_table(request).code == 0; });
}

} // namespace

BENCHMARK(CodeToHtml)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(DataToList)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(DataToTable)->Unit(benchmark::kMillisecond)->MinTime(2);
