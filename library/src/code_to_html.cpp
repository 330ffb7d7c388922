#include "velm62/conversions.h"

#include "character_tables.h"
#include "file_io.h"
#include "text_helpers.h"
#include "velm62.h"

namespace velm62 {

namespace {

constexpr std::size_t code_line_limit = 4095;

std::size_t count_of(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// How many bytes from pos on pass unchanged: up to a tab or a byte of the
// code table.
std::size_t unchanged_run(std::string_view line, std::size_t pos)
{
    return run_without(
        line, pos,
        [](ByteBlock bytes) {
            return matches(bytes, '\t') | matches(bytes, '&') | matches(bytes, '<') | matches(bytes, '>') |
                   matches(bytes, '"');
        },
        [](char c) { return c == '\t' || !code_table_entry(c).empty(); });
}

// Writes one source line: tabs expanded, trailing blanks dropped, the code
// table applied. The line is written as it goes, so it may grow to any length.
void write_code_line(OutputFile& out, std::string_view line, std::size_t margin, std::size_t tab_spaces)
{
    // Tabs become spaces, so trailing tabs go with the trailing spaces.
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
    out.write_spaces(margin);
    for (std::size_t i = 0;;) {
        // Characters that pass unchanged go over in one run.
        const std::size_t next = i + unchanged_run(line.substr(0, end), i);
        out.write_bytes(line.substr(i, next - i));
        if (next == end) break;
        if (line[next] == '\t')
            out.write_spaces(tab_spaces);
        else
            out.write_bytes(code_table_entry(line[next]));
        i = next + 1;
    }
    out.write_bytes("\r\n");
}

} // namespace

int code_to_html(const CodeToHtmlRequest& request)
{
    InputFile in;
    if (!in.open(request.input, request.encoding)) return VELM62_INPUT_NOT_OPENED;
    OutputFile out;
    if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);
    if (same_existing_file(request.input, request.output)) return VELM62_OUTPUT_NOT_OPENED;
    if (!out.open(request.output)) return VELM62_OUTPUT_NOT_OPENED;
    out.write_references(in.needs_references());
    in.flush_when_waiting(out);
    out.write_utf8(writes_utf8(request.page_encoding, in.is_decoded()));

    out.write("<html>\n<head>\n");
    out.write_charset_declaration();
    out.write("<title>");
    out.write_name(file_name_part(request.input));
    out.write_bytes(" converted to ");
    out.write_name(file_name_part(request.output));
    out.write("</title>\n<meta name=\"ROBOTS\" content=\"NOINDEX\">\n</head>\n"
              "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\n<pre>");

    const std::size_t margin = count_of(request.margin_spaces);
    const std::size_t tab_spaces = count_of(request.spaces_per_tab);
    for (std::string_view line; in.read_line(line, code_line_limit);)
        write_code_line(out, trim_control_tail(line), margin, tab_spaces);
    if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);
    out.write("</pre>\n</body>\n</html>\n");
    return out.close() ? 0 : VELM62_OUTPUT_NOT_OPENED;
}

} // namespace velm62
