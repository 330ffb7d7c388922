// Throughput of the text conversion on a large e-mail-like file, beside a
// plain copy of the same file, with the peak memory of each run; the
// automatic input encoding on the same mail in ASCII and in UTF-8, each page
// written in Windows-1252 and in UTF-8; and the peak memory for a file of
// 1 MB and one of 1 GB.
#include "bench_files.h"
#include "encoding/windows1252.h"
#include "velm62/conversions.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;
using velmora::bench::generated_file;
using velmora::bench::write_dense_message;
using velmora::bench::write_mail_message;

namespace {

fs::path mailbox(std::int64_t megabytes) { return generated_file("mail", megabytes, write_mail_message); }

// The mail with each Windows-1252 character written by recode.
template <class Recode>
velmora::bench::WritePiece recoded_mail(Recode recode)
{
    // The returned function outlives this call, so it keeps its own copy of recode. Recoding draws
    // no random numbers, so the generator moves on just as it does for the plain mail, and the
    // same seed gives the same messages in each encoding.
    return [recode](std::string& text, std::mt19937& random, std::uintmax_t number) {
        std::string message;
        write_mail_message(message, random, number);
        // Where char is signed, the byte 0xE9 is -23; the cast hands it on as 233, whatever
        // parameter type recode has.
        for (const char c : message) recode(text, static_cast<unsigned char>(c));
    };
}

fs::path ascii_mailbox(std::int64_t megabytes)
{
    // One byte is replaced by one byte, so a message keeps its length: the four bytes of "caf\xE9"
    // become "cafe".
    return generated_file("mail-ascii", megabytes, recoded_mail([](std::string& text, unsigned char c) {
                              text += c < 0x80 ? static_cast<char>(c) : 'e';
                          }));
}

fs::path utf8_mailbox(std::int64_t megabytes)
{
    // Writes one, two or three bytes for each character: 0xE9 is U+00E9 and becomes C3 A9, and
    // 0x80 is the euro sign U+20AC and becomes E2 82 AC. No four-byte case is needed, since the
    // characters of Windows-1252 all lie below U+10000.
    return generated_file("mail-utf8", megabytes, recoded_mail([](std::string& text, unsigned char c) {
                              const char32_t u = velmora::windows1252_character(c);
                              if (u < 0x80) {
                                  text += static_cast<char>(u);
                              } else if (u < 0x800) {
                                  text += {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
                              } else {
                                  text +=
                                      {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                                       static_cast<char>(0x80 | (u & 0x3F))};
                              }
                          }));
}
fs::path dense_text(std::int64_t megabytes) { return generated_file("dense", megabytes, write_dense_message); }

void convert(benchmark::State& state, const fs::path& input,
             velm62::InputEncoding encoding = velm62::InputEncoding::windows1252,
             velm62::PageEncoding page = velm62::PageEncoding::windows1252)
{
    const std::string output = velmora::bench::output_file("page.htm");
    velmora::bench::measure(state, input, output, [&] {
        // The library returns 0 for success, which is turned into true here.
        return velm62::text_to_html({"page.htm", input.string(), output, "", "", "", "", encoding, page}) == 0;
    });
}

void TextToHtml(benchmark::State& state) { convert(state, mailbox(state.range(0))); }
void TextToHtmlAscii(benchmark::State& state) { convert(state, ascii_mailbox(state.range(0))); }
// Differs from TextToHtmlAscii only in the input encoding, so the two times side by side show what
// the automatic choice costs. TextToHtmlAsciiUtf8Page in turn differs from this one only in the
// encoding of the page.
void TextToHtmlAsciiAutomatic(benchmark::State& state)
{
    convert(state, ascii_mailbox(state.range(0)), velm62::InputEncoding::automatic);
}
void TextToHtmlUtf8Automatic(benchmark::State& state)
{
    convert(state, utf8_mailbox(state.range(0)), velm62::InputEncoding::automatic);
}
void TextToHtmlAsciiUtf8Page(benchmark::State& state)
{
    convert(state, ascii_mailbox(state.range(0)), velm62::InputEncoding::automatic, velm62::PageEncoding::utf8);
}
// Reads the same input as TextToHtmlUtf8Automatic, which writes a Windows-1252 page; here the page
// takes the encoding of the input.
void TextToHtmlUtf8Page(benchmark::State& state)
{
    convert(state, utf8_mailbox(state.range(0)), velm62::InputEncoding::automatic, velm62::PageEncoding::follow_input);
}
void TextToHtmlDense(benchmark::State& state) { convert(state, dense_text(state.range(0))); }

// A plain copy of the same file, for comparison.
void PlainCopy(benchmark::State& state) { velmora::bench::measure_plain_copy(state, mailbox(state.range(0))); }

} // namespace

using velmora::bench::peak_memory;
using velmora::bench::throughput;

BENCHMARK(PlainCopy)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtml)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtmlAscii)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtmlAsciiAutomatic)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtmlAsciiUtf8Page)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtmlUtf8Automatic)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtmlUtf8Page)->Arg(64)->Apply(throughput);
BENCHMARK(TextToHtmlDense)->Arg(64)->Apply(throughput);
// Registers the conversion a second time, for 1 MB and for 1024 MB. The pair shows whether memory
// grows with the file: a converter that held the whole text would need far more for the second.
BENCHMARK(TextToHtml)->Arg(1)->Arg(1024)->Apply(peak_memory);
BENCHMARK(TextToHtmlUtf8Automatic)->Arg(1)->Arg(1024)->Apply(peak_memory);
