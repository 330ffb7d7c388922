/*
 * Keeps the benchmarks' files in a temporary folder of this process and puts the measurements
 * around each conversion. Inputs are generated on first request and found again later; measure
 * then resets the kernel's peak memory mark, runs the loop and works out the rates from the file
 * sizes. The peak is read from Linux's /proc.
 */
#include "bench_files.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::bench {

namespace {

// The process id keeps benchmarks running at the same time out of each other's folder.
const fs::path folder = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));

// Defined after folder, so it is destroyed before it and the path is still valid in the
// destructor.
struct RemoveFolder {
    ~RemoveFolder() { fs::remove_all(folder); }
} remove_folder;

// Starts measuring the process's peak resident memory afresh.
void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The process's peak resident memory since the last reset, in MB.
double peak_memory_mb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

} // namespace

fs::path generated_file(const std::string& name, std::int64_t megabytes, const WritePiece& write_piece)
{
    const fs::path path = folder / (name + "-" + std::to_string(megabytes) + ".txt");
    if (fs::exists(path)) return path;
    fs::create_directories(folder);
    // Shifting by 20 turns MB into bytes: 64 becomes 67108864.
    write_pieces(path, static_cast<std::uintmax_t>(megabytes) << 20, write_piece);
    return path;
}

std::string output_file(const std::string& name)
{
    fs::create_directories(folder);
    return (folder / name).string();
}

void measure(benchmark::State& state, const fs::path& input, const std::string& output,
             const std::function<bool()>& convert)
{
    reset_peak_memory();
    for (auto _ : state)
        if (!convert()) state.SkipWithError("conversion failed");
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(iterations * static_cast<double>(fs::file_size(input))));
    // Takes the size of the output left by the last run for every run, so convert must write the
    // same amount each time.
    state.counters["written_per_second"] = benchmark::Counter(iterations * static_cast<double>(fs::file_size(output)),
                                                              benchmark::Counter::kIsRate, benchmark::Counter::kIs1024);
    state.counters["peak_MB"] = peak_memory_mb();
}

void measure_plain_copy(benchmark::State& state, const fs::path& input)
{
    const std::string output = output_file("copy.txt");
    std::vector<char> buffer(1 << 16);
    measure(state, input, output, [&] {
        std::FILE* in = std::fopen(input.c_str(), "rb");
        std::FILE* out = std::fopen(output.c_str(), "wb");
        bool copied = in != nullptr && out != nullptr;
        for (std::size_t got; copied && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            copied = std::fwrite(buffer.data(), 1, got, out) == got;
        if (in != nullptr) std::fclose(in);
        // Closing flushes the last buffered bytes, so a failed write may show only here.
        if (out != nullptr && std::fclose(out) != 0) copied = false;
        return copied;
    });
}

void throughput(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
}

void peak_memory(benchmark::internal::Benchmark* benchmark)
{
    // A single iteration makes the peak that of one conversion.
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

} // namespace velmora::bench
