#include "velm62/conversions.h"

#include "csv_table.h"
#include "file_io.h"
#include "text_helpers.h"
#include "velm62.h"

#include <array>
#include <string>

namespace velm62 {

namespace {

constexpr std::size_t table_line_limit = 5119;

std::string repeated(std::string_view text, std::size_t count)
{
    std::string all;
    for (std::size_t i = 0; i < count; ++i) all += text;
    return all;
}

void write_table_start(OutputFile& out, const DataToTableRequest& request)
{
    out.write("\n<table");
    if (request.width != VELM62_NOT_SPECIFIED)
        out.write(" width=\"" + std::to_string(request.width) + (request.width_in_pixels ? "\"" : "%\""));
    if (request.border != VELM62_NOT_SPECIFIED) out.write(" border=\"" + std::to_string(request.border) + "\"");
    if (request.cell_padding != VELM62_NOT_SPECIFIED)
        out.write(" cellpadding=\"" + std::to_string(request.cell_padding) + "\"");
    if (request.cell_spacing != VELM62_NOT_SPECIFIED)
        out.write(" cellspacing=\"" + std::to_string(request.cell_spacing) + "\"");
    if (!request.background_colour.empty()) {
        out.write(" bgcolor=\"");
        out.write(request.background_colour);
        out.write("\"");
    }
    out.write(">\n");
}

// Writes the rows of the data file, one line at a time.
class TableRowWriter {
public:
    TableRowWriter(OutputFile& out, const DataToTableRequest& request)
        : out_(out), request_(request), padding_(request.padding_spaces > 0 ? request.padding_spaces : 0)
    {
        if (padding_ <= most_padding_held) padding_text_ = repeated("&nbsp;", padding_);
        // A tab is taken for a space when it is compared with the separator.
        for (int c = 0; c < 256; ++c) {
            const int compared = c == '\t' && request.separator != '\t' ? ' ' : c;
            separates_[c] = compared == request.separator;
            ends_run_[c] = separates_[c] || c == ' ' || c == '\\';
        }
        make_cell_starts_and_ends();
    }

    void write_row(std::string_view line);
    TableSize size() const { return size_; }

private:
    enum class CellAlign { none, right, center };
    static std::size_t cell_start_index(bool header, bool top, CellAlign align)
    {
        return (header ? 6 : 0) + (top ? 3 : 0) + static_cast<std::size_t>(align);
    }
    // The start and end of a cell, made once for every kind of cell; those of
    // data cells hold the padding when it is held whole.
    void make_cell_starts_and_ends();

    // Writes one cell from pos on; returns where it ends (the separator or
    // the line's end).
    std::size_t write_cell(std::string_view line, std::size_t pos);
    bool is_separator(char c) const { return separates_[static_cast<unsigned char>(c)]; }
    // Whether a character ends a run of text that goes over at once.
    bool ends_run(char c) const { return ends_run_[static_cast<unsigned char>(c)]; }
    // How many bytes from pos on hold neither a separator nor a backslash.
    std::size_t plain_run(std::string_view line, std::size_t pos) const;
    // Writes the value from pos on with its backslashes; returns where it
    // ends and whether it wrote any text.
    std::pair<std::size_t, bool> write_escaped_value(std::string_view line, std::size_t pos);
    void write_padding()
    {
        if (padding_ <= most_padding_held)
            out_.write_bytes(padding_text_);
        else
            out_.write_repeated("&nbsp;", padding_);
    }

    // Padding up to this many spaces is made once and written whole; longer
    // padding is written as it goes.
    static constexpr std::size_t most_padding_held = 64;

    OutputFile& out_;
    const DataToTableRequest& request_;
    const std::size_t padding_;
    std::string padding_text_;
    std::array<bool, 256> separates_{};
    std::array<bool, 256> ends_run_{};
    std::array<std::string, 12> cell_starts_;
    std::array<std::string, 2> cell_ends_; // of data and of header cells
    TableSize size_;
    bool header_row_ = false;
    bool top_aligned_ = false;
};

void TableRowWriter::make_cell_starts_and_ends()
{
    const std::string font = request_.text_colour.empty() ? "" : "<font color=\"" + request_.text_colour + "\">";
    const std::string font_end = request_.text_colour.empty() ? "" : "</font>";
    for (const bool header : {false, true}) {
        const std::string tag = header ? "th" : "td";
        for (const bool top : {false, true}) {
            const std::string valign = top ? " valign=\"top\"" : "";
            const std::string padding = header ? "" : padding_text_;
            cell_starts_[cell_start_index(header, top, CellAlign::none)] = "<" + tag + valign + ">" + font + padding;
            cell_starts_[cell_start_index(header, top, CellAlign::right)] =
                "<" + tag + " align=\"right\"" + valign + ">" + font + padding;
            cell_starts_[cell_start_index(header, top, CellAlign::center)] =
                "<td align=\"center\"" + valign + ">" + font + padding;
        }
        cell_ends_[header ? 1 : 0] = (header ? "" : padding_text_) + font_end + "</" + tag + ">\r\n";
    }
}

void TableRowWriter::write_row(std::string_view line)
{
    std::size_t start = 0;
    header_row_ = starts_with_ignoring_case(line, 0, "\\TH");
    if (header_row_) start = skip_blanks(line, 3);
    top_aligned_ = line.find("\\!", start) != std::string_view::npos;

    out_.write_pieces("<tr>");
    int cells = 0;
    for (std::size_t pos = skip_blanks(line, start); pos < line.size();) {
        pos = write_cell(line, pos);
        ++cells;
        if (pos >= line.size()) break;
        pos = skip_blanks(line, pos + 1);
    }
    if (cells < size_.columns) {
        out_.write_repeated("<td>&nbsp;</td>", static_cast<std::size_t>(size_.columns - cells));
        out_.write_pieces("\r\n");
    } else {
        size_.columns = cells;
    }
    out_.write_pieces("</tr>\r\n");
    ++size_.rows;
}

std::size_t TableRowWriter::plain_run(std::string_view line, std::size_t pos) const
{
    const char separator = static_cast<char>(request_.separator);
    // A tab is taken for a space when it is compared with the separator.
    const char tab_separator = separator == ' ' ? '\t' : separator;
    return run_without(
        line, pos,
        [separator, tab_separator](ByteBlock bytes) {
            return matches(bytes, static_cast<unsigned char>(separator)) |
                   matches(bytes, static_cast<unsigned char>(tab_separator)) | matches(bytes, '\\');
        },
        [this](char c) { return c == '\\' || is_separator(c); });
}

std::size_t TableRowWriter::write_cell(std::string_view line, std::size_t pos)
{
    const char first = line[pos];
    // A value that begins like a number is right-aligned, in its row's tag.
    const CellAlign align = (first >= '0' && first <= '9') || first == '+' || first == '-' ? CellAlign::right
                            : request_.center_text && !header_row_                         ? CellAlign::center
                                                                                           : CellAlign::none;
    out_.write_bytes(cell_starts_[cell_start_index(header_row_, top_aligned_, align)]);
    // Header cells go without padding.
    if (!header_row_ && padding_ > most_padding_held) write_padding();
    bool written = !header_row_ && padding_ > 0;
    const std::size_t end = pos + plain_run(line, pos);
    if (end < line.size() && line[end] == '\\') {
        const auto [value_end, value_written] = write_escaped_value(line, pos);
        pos = value_end;
        written = written || value_written;
    } else {
        // Without a backslash the value is its text up to the separator,
        // but for the spaces at its end.
        const std::string_view value = trim_space_tail(line.substr(pos, end - pos));
        out_.write_bytes(value);
        written = written || !value.empty();
        pos = end;
    }

    if (!written) out_.write_pieces("&nbsp;");
    if (!header_row_ && padding_ > most_padding_held) write_padding();
    out_.write_bytes(cell_ends_[header_row_ ? 1 : 0]);
    return pos;
}

std::pair<std::size_t, bool> TableRowWriter::write_escaped_value(std::string_view line, std::size_t pos)
{
    bool written = false;
    std::size_t spaces = 0; // counted, written only when more text follows
    while (pos < line.size() && !is_separator(line[pos])) {
        const char c = line[pos];
        if (c == ' ') {
            ++spaces;
            ++pos;
            continue;
        }
        const bool escapes_separator = c == '\\' && pos + 1 < line.size() && is_separator(line[pos + 1]);
        if (c == '\\' && !escapes_separator && pos + 1 < line.size() && line[pos + 1] == '!') {
            out_.write_pieces("<br>\r\n");
            write_padding();
            pos += 2;
            continue;
        }
        // The text up to the next blank, backslash or separator goes over
        // at once; a backslash takes the separator after it into the value.
        if (escapes_separator) ++pos;
        std::size_t end = pos + 1;
        while (end < line.size() && !ends_run(line[end])) ++end;
        if (spaces > 0) out_.write_spaces(spaces);
        spaces = 0;
        out_.write_bytes(line.substr(pos, end - pos));
        written = true;
        pos = end;
    }
    return {pos, written};
}

} // namespace

DataToTableResult data_to_table(const DataToTableRequest& request)
{
    InputFile in;
    if (!in.open(request.input, request.encoding)) return {VELM62_INPUT_NOT_OPENED, {}};
    OutputFile out;
    if (in.failed()) return {read_failure(VELM62_INPUT_NOT_READ, in, out), {}};
    if (same_existing_file(request.input, request.output)) return {VELM62_OUTPUT_NOT_OPENED, {}};

    // CSV rows are as long as the longest record: a first pass finds it, and
    // a record too long for any table, before anything is written.
    int columns = 0;
    if (request.csv && in.can_read_twice()) {
        const CsvTable measured = measure_csv(in, static_cast<char>(request.separator));
        in.rewind();
        if (in.failed()) return {read_failure(VELM62_INPUT_NOT_READ, in, out), {}};
        if (measured.too_wide_record_line != 0) return {VELM62_TOO_MANY_FIELDS, {}, measured.too_wide_record_line};
        columns = measured.size.columns;
    }
    if (!out.open(request.output)) return {VELM62_OUTPUT_NOT_OPENED, {}};
    out.write_references(in.needs_references());
    in.flush_when_waiting(out);
    out.write_utf8(writes_utf8(request.page_encoding, in.is_decoded()));

    if (request.add_wrapper) {
        write_head_start(out);
        out.write("<title>\nTable formed from data in ");
        out.write_name(file_name_part(request.input));
        out.write(".\n</title></head>\n<body>\n");
    }
    if (request.center_table) out.write("\n<center>");
    write_table_start(out, request);

    TableSize size;
    if (request.csv) {
        const CsvTable written = write_csv_rows(in, out, request, columns);
        if (in.failed()) return {read_failure(VELM62_INPUT_NOT_READ, in, out), {}};
        // Only an input read once, a pipe, finds a record too long here.
        if (written.too_wide_record_line != 0) {
            out.close();
            return {VELM62_TOO_MANY_FIELDS, {}, written.too_wide_record_line};
        }
        size = written.size;
    } else {
        TableRowWriter rows(out, request);
        for (std::string_view line; in.read_line(line, table_line_limit);) {
            line = strip_leading_blanks(trim_control_tail(line));
            if (!line.empty()) rows.write_row(line);
        }
        if (in.failed()) return {read_failure(VELM62_INPUT_NOT_READ, in, out), {}};
        size = rows.size();
    }

    out.write("</table>\n");
    if (request.center_table) out.write("</center>\n");
    if (request.add_wrapper) out.write("\n</body></html>\n");
    if (!out.close()) return {VELM62_OUTPUT_NOT_OPENED, {}};
    return {0, size};
}

} // namespace velm62
