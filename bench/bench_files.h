// Generated input files for the benchmarks, and the measurement around each
// run: throughput in bytes of input per second, and peak memory.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace velmora::bench {

// Appends one generated piece (a message, a block of lines) to text.
using WritePiece = std::function<void(std::string& text, std::mt19937& random, std::uintmax_t number)>;

// A file of at least megabytes MB made of generated pieces; written once,
// piece by piece, and removed when the benchmarks end.
std::filesystem::path generated_file(const std::string& name, std::int64_t megabytes, const WritePiece& write_piece);

// Where a benchmark writes its output.
std::string output_file(const std::string& name);

// Runs convert (which returns whether it succeeded) for every iteration and
// reports the bytes of input processed per second, the bytes written per
// second and the peak memory of the runs.
void measure(benchmark::State& state, const std::filesystem::path& input, const std::string& output,
             const std::function<bool()>& convert);

} // namespace velmora::bench
