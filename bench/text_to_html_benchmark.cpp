// Throughput of the text conversion on a large e-mail-like file, beside a
// plain copy of the same file, with the peak memory of each run.
#include "text_to_html.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path folder = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));

// Writes a mailbox of e-mail messages of at least megabytes MB, line by line.
fs::path mailbox(std::int64_t megabytes)
{
    const fs::path path = folder / ("mail-" + std::to_string(megabytes) + ".txt");
    if (fs::exists(path)) return path;
    fs::create_directories(folder);
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(42);
    const char* words[] = {"the", "meeting", "caf\xE9", "M\xFCller", "price", "\x80" "20", "\x93quoted\x94",
                           "I", "A", "tomorrow", "project", "--", "-", "report", "na\xEFve", "budget", "&", "<b>"};
    const auto sentence = [&] {
        std::string s;
        const int n = 6 + static_cast<int>(random() % 10);
        for (int i = 0; i < n; ++i) s += std::string(i ? " " : "") + words[random() % std::size(words)];
        return s;
    };
    const std::uintmax_t wanted = static_cast<std::uintmax_t>(megabytes) << 20;
    for (std::uintmax_t written = 0, message = 0; written < wanted; ++message) {
        std::string m = "From ???@??? Mon Jan 05 10:00:00 2026\r\n"
                        "Date: Mon, 5 Jan 2026 10:00:00 +0100\r\n"
                        "From: Ann Example <ann" + std::to_string(message) + "@example.org>\r\n"
                        "To: bob@example.com\r\n"
                        "Subject: Re: the budget, part " + std::to_string(message) + "\r\n"
                        "X-Mailer: Example Mail 4.2\r\n"
                        "Content-Type: text/plain; charset=windows-1252\r\n\r\n";
        for (int paragraph = 0; paragraph < 4; ++paragraph) {
            for (int line = 0; line < 4; ++line) m += sentence() + "\r\n";
            m += "\r\n";
        }
        m += "> " + sentence() + "\r\n> " + sentence() + "\r\n\r\n";
        m += "See http://www.example.com/reports?id=" + std::to_string(message) + "&view=full. or www.example.org\r\n";
        m += "Write to support@example.com if in doubt--thanks.\r\n\r\n";
        m += "----------\r\n\\H2 Summary\r\nhyphen-\r\nated words\r\n\r\n";
        out << m;
        written += m.size();
    }
    return path;
}

// The process's peak resident memory since the last reset, in MB.
double reset_peak_memory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return 0;
}

double peak_memory_mb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void report(benchmark::State& state, const fs::path& input)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(input)));
    state.counters["peak_MB"] = peak_memory_mb();
}

void TextToHtml(benchmark::State& state)
{
    const fs::path input = mailbox(state.range(0));
    const std::string output = (folder / "mail.htm").string();
    reset_peak_memory();
    for (auto _ : state) {
        const int code = velm62::text_to_html({"mail.htm", input.string(), output, "", "", "", ""});
        if (code != 0) state.SkipWithError("conversion failed");
    }
    report(state, input);
}

void PlainCopy(benchmark::State& state)
{
    const fs::path input = mailbox(state.range(0));
    const std::string output = (folder / "copy.txt").string();
    std::vector<char> buffer(1 << 16);
    reset_peak_memory();
    for (auto _ : state) {
        std::FILE* in = std::fopen(input.c_str(), "rb");
        std::FILE* out = std::fopen(output.c_str(), "wb");
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            std::fwrite(buffer.data(), 1, got, out);
        std::fclose(in);
        std::fclose(out);
    }
    report(state, input);
}

BENCHMARK(PlainCopy)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TextToHtml)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->MinTime(2);

struct RemoveFolder {
    ~RemoveFolder() { fs::remove_all(folder); }
} remove_folder;

} // namespace

BENCHMARK_MAIN();
