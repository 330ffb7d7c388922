// Generated input files for the benchmarks, and the measurement around each
// run: throughput in bytes of input per second, and peak memory.
#pragma once

#include "input_pieces.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora::bench {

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

// Copies the input to a file through a buffer, as the simplest program would,
// measured like a conversion: the figure to set each conversion beside.
void measure_plain_copy(benchmark::State& state, const std::filesystem::path& input);

// Throughput: at least 2 seconds of runs, timed by the clock on the wall, as
// a person waits for them.
void throughput(benchmark::internal::Benchmark* benchmark);

// Peak memory: one run at each size.
void peak_memory(benchmark::internal::Benchmark* benchmark);

} // namespace velmora::bench
