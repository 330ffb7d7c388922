// Throughput of the text conversion on a large e-mail-like file, beside a
// plain copy of the same file, with the peak memory of each run; and the
// automatic input encoding on the same mail in ASCII and in UTF-8.
#include "bench_files.h"
#include "character_tables.h"
#include "text_to_html.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using velmora::bench::generated_file;

namespace {

void write_headers(std::string& m, std::uintmax_t number)
{
    const std::string n = std::to_string(number);
    m += "From ???@??? Mon Jan 05 10:00:00 2026\r\n"
         "Date: Mon, 5 Jan 2026 10:00:00 +0100\r\n"
         "From: Ann Example <ann" + n + "@example.org>\r\n"
         "To: bob@example.com\r\n"
         "Subject: Re: the budget for the new site, part " + n + "\r\n"
         "X-Mailer: Example Mail 4.2\r\n"
         "Content-Type: text/plain; charset=windows-1252\r\n\r\n";
}

// Messages as people write them: paragraphs of prose wrapped at 72
// characters, a quoted reply, now and then a dash, a hyphenated word, a
// Windows-1252 letter or quotation mark, a link or an address.
void write_mail_message(std::string& m, std::mt19937& random, std::uintmax_t number)
{
    static const char* words[] = {
        "the", "budget", "for", "new", "site", "is", "ready", "and", "we", "can", "start", "on", "Monday",
        "if", "you", "agree", "with", "plan", "I", "think", "that", "photos", "will", "be", "late", "but",
        "texts", "are", "done", "please", "send", "me", "your", "comments", "before", "Friday", "so", "a",
        "meeting", "next", "week", "would", "help", "us", "to", "finish", "all", "pages", "in", "time",
        "our", "client", "asked", "about", "prices", "of", "printing", "layout", "looks", "good", "now"};
    static const char* specials[] = {"caf\xE9", "M\xFCller", "na\xEFve", "\x80" "250", "\x93" "final\x94", "e-mail",
                                     "long-term", "--", "-", "&", "R\xE9sum\xE9", "fa\xE7" "ade"};
    const auto chance = [&](unsigned percent) { return random() % 100 < percent; };
    const auto line = [&](const std::string& prefix) {
        std::string l = prefix;
        while (l.size() < 60 + random() % 12) {
            l += words[random() % std::size(words)];
            l += ' ';
        }
        if (chance(25)) l += std::string(specials[random() % std::size(specials)]) + " ";
        l += words[random() % std::size(words)];
        if (chance(4)) l += " http://www.example.com/reports?id=" + std::to_string(number) + "&view=full";
        if (chance(2)) l += " support@example.com";
        return l + (chance(15) ? "." : "") + "\r\n";
    };

    write_headers(m, number);
    m += "Hi Bob,\r\n\r\n";
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        const int lines = 3 + static_cast<int>(random() % 5);
        for (int i = 0; i < lines; ++i) m += line("");
        m += "\r\n";
    }
    m += "On Monday Bob wrote:\r\n";
    for (int i = 0; i < 5; ++i) m += line("> ");
    m += "\r\nRegards,\r\nAnn\r\n-- \r\nAnn Example, www.example.org\r\n\r\n";
}

// Every line full of what the converter rewrites: a worst case.
void write_dense_message(std::string& m, std::mt19937& random, std::uintmax_t number)
{
    static const char* words[] = {"the", "meeting", "caf\xE9", "M\xFCller", "price", "\x80" "20", "\x93quoted\x94",
                                  "I", "A", "tomorrow", "project", "--", "-", "report", "na\xEFve", "budget", "&",
                                  "<b>"};
    const auto sentence = [&] {
        std::string s;
        const int n = 6 + static_cast<int>(random() % 10);
        for (int i = 0; i < n; ++i) s += std::string(i ? " " : "") + words[random() % std::size(words)];
        return s;
    };
    write_headers(m, number);
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        for (int line = 0; line < 4; ++line) m += sentence() + "\r\n";
        m += "\r\n";
    }
    m += "> " + sentence() + "\r\n> " + sentence() + "\r\n\r\n";
    m += "See http://www.example.com/reports?id=" + std::to_string(number) + "&view=full. or www.example.org\r\n";
    m += "Write to support@example.com if in doubt--thanks.\r\n\r\n";
    m += "----------\r\n\\H2 Summary\r\nhyphen-\r\nated words\r\n\r\n";
}

fs::path mailbox(std::int64_t megabytes) { return generated_file("mail", megabytes, write_mail_message); }

// The mail with each Windows-1252 character written by recode.
template <class Recode>
velmora::bench::WritePiece recoded_mail(Recode recode)
{
    return [recode](std::string& text, std::mt19937& random, std::uintmax_t number) {
        std::string message;
        write_mail_message(message, random, number);
        for (const char c : message) recode(text, static_cast<unsigned char>(c));
    };
}

fs::path ascii_mailbox(std::int64_t megabytes)
{
    return generated_file("mail-ascii", megabytes, recoded_mail([](std::string& text, unsigned char c) {
                              text += c < 0x80 ? static_cast<char>(c) : 'e';
                          }));
}

fs::path utf8_mailbox(std::int64_t megabytes)
{
    return generated_file("mail-utf8", megabytes, recoded_mail([](std::string& text, unsigned char c) {
                              const char32_t u = velm62::windows1252_character(c);
                              if (u < 0x80) {
                                  text += static_cast<char>(u);
                              } else if (u < 0x800) {
                                  text += {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
                              } else {
                                  text += {static_cast<char>(0xE0 | (u >> 12)),
                                           static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                                           static_cast<char>(0x80 | (u & 0x3F))};
                              }
                          }));
}
fs::path dense_text(std::int64_t megabytes) { return generated_file("dense", megabytes, write_dense_message); }

void convert(benchmark::State& state, const fs::path& input,
             velm62::InputEncoding encoding = velm62::InputEncoding::windows1252)
{
    const std::string output = velmora::bench::output_file("page.htm");
    velmora::bench::measure(state, input, output, [&] {
        return velm62::text_to_html({"page.htm", input.string(), output, "", "", "", "", encoding}) == 0;
    });
}

void TextToHtml(benchmark::State& state) { convert(state, mailbox(state.range(0))); }
void TextToHtmlAscii(benchmark::State& state) { convert(state, ascii_mailbox(state.range(0))); }
void TextToHtmlAsciiAutomatic(benchmark::State& state)
{
    convert(state, ascii_mailbox(state.range(0)), velm62::InputEncoding::automatic);
}
void TextToHtmlUtf8Automatic(benchmark::State& state)
{
    convert(state, utf8_mailbox(state.range(0)), velm62::InputEncoding::automatic);
}
void TextToHtmlDense(benchmark::State& state) { convert(state, dense_text(state.range(0))); }

// A plain copy of the same file, for comparison.
void PlainCopy(benchmark::State& state)
{
    const fs::path input = mailbox(state.range(0));
    const std::string output = velmora::bench::output_file("copy.txt");
    std::vector<char> buffer(1 << 16);
    velmora::bench::measure(state, input, output, [&] {
        std::FILE* in = std::fopen(input.c_str(), "rb");
        std::FILE* out = std::fopen(output.c_str(), "wb");
        if (in == nullptr || out == nullptr) return false;
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            std::fwrite(buffer.data(), 1, got, out);
        std::fclose(in);
        std::fclose(out);
        return true;
    });
}

} // namespace

BENCHMARK(PlainCopy)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TextToHtml)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TextToHtmlAscii)->Arg(64)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TextToHtmlAsciiAutomatic)->Arg(64)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TextToHtmlUtf8Automatic)->Arg(64)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TextToHtmlDense)->Arg(64)->Unit(benchmark::kMillisecond)->MinTime(2);
