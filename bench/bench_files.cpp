#include "bench_files.h"

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::bench {

namespace {

const fs::path folder = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));

struct RemoveFolder {
    ~RemoveFolder() { fs::remove_all(folder); }
} remove_folder;

// Starts measuring the process's peak resident memory afresh.
void reset_peak_memory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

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
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(42);
    const std::uintmax_t wanted = static_cast<std::uintmax_t>(megabytes) << 20;
    std::string piece;
    for (std::uintmax_t written = 0, number = 0; written < wanted; ++number) {
        piece.clear();
        write_piece(piece, random, number);
        out << piece;
        written += piece.size();
    }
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
    state.counters["written_per_second"] = benchmark::Counter(
        iterations * static_cast<double>(fs::file_size(output)), benchmark::Counter::kIsRate,
        benchmark::Counter::kIs1024);
    state.counters["peak_MB"] = peak_memory_mb();
}

} // namespace velmora::bench
