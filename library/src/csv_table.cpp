#include "csv_table.h"

#include "character_tables.h"
#include "text_helpers.h"
#include "velm62.h"

#include <algorithm>
#include <string>

namespace velm62 {

namespace {

// Reads CSV text as it comes, block by block, and tells the sink what it
// finds: field_start, text (pieces of a field's text), line_break (inside a
// quoted field), field_end and record_end. A quote that never closes makes
// the rest of the input its field; text after a closing quote, and a quote
// inside an unquoted field, are text. An empty line is a record of one empty
// field; the line end that ends the input starts no record. A record of more
// than VELM62_MOST_CSV_FIELDS fields stops the reading before its first field
// past the limit.
template <class Sink>
class CsvReader {
public:
    CsvReader(char separator, Sink& sink) : separator_(separator), sink_(sink) {}

    // Reads the input; returns 0, or the line on which a record too long
    // begins.
    std::uint64_t read(InputFile& in)
    {
        bool first = true;
        for (std::string_view block = in.read_block(); !block.empty() && !stopped(); block = in.read_block()) {
            // A UTF-8 byte-order mark read as Windows-1252 is no text.
            if (first && block.starts_with("\xEF\xBB\xBF")) block.remove_prefix(3);
            first = false;
            take(block);
        }
        if (!stopped()) finish();
        return too_wide_record_line_;
    }

private:
    enum class State { record_start, field_start, unquoted, quoted, quote_in_quoted };

    void take(std::string_view block)
    {
        std::size_t i = 0;
        if (skip_lf_ && !block.empty()) {
            skip_lf_ = false;
            if (block.front() == '\n') i = 1;
        }
        while (i < block.size() && !stopped()) {
            const char c = block[i];
            switch (state_) {
            case State::record_start:
            case State::field_start:
                if (!start_field()) break;
                if (c == separator_) {
                    sink_.field_end();
                    state_ = State::field_start;
                    ++i;
                } else if (c == '\r' || c == '\n') {
                    // A separator at the end of a line, or an empty line,
                    // leaves an empty field.
                    sink_.field_end();
                    end_record(c);
                    ++i;
                } else if (c == '"') {
                    state_ = State::quoted;
                    ++i;
                } else {
                    state_ = State::unquoted;
                }
                break;
            case State::unquoted: {
                const std::size_t end = i + run(block, i, false);
                if (end > i) sink_.text(block.substr(i, end - i));
                i = end;
                if (i == block.size()) break;
                sink_.field_end();
                if (block[i] == separator_)
                    state_ = State::field_start;
                else
                    end_record(block[i]);
                ++i;
                break;
            }
            case State::quoted: {
                const std::size_t end = i + run(block, i, true);
                if (end > i) sink_.text(block.substr(i, end - i));
                i = end;
                if (i == block.size()) break;
                if (block[i] == '"') {
                    state_ = State::quote_in_quoted;
                } else {
                    sink_.line_break();
                    skip_lf_ = block[i] == '\r';
                    ++line_;
                }
                ++i;
                if (skip_lf_ && i < block.size()) {
                    skip_lf_ = false;
                    if (block[i] == '\n') ++i;
                }
                break;
            }
            case State::quote_in_quoted:
                if (c == '"') {
                    sink_.text("\"");
                    state_ = State::quoted;
                    ++i;
                } else if (c == separator_) {
                    sink_.field_end();
                    state_ = State::field_start;
                    ++i;
                } else if (c == '\r' || c == '\n') {
                    sink_.field_end();
                    end_record(c);
                    ++i;
                } else {
                    // Text after the closing quote belongs to the field.
                    state_ = State::unquoted;
                }
                break;
            }
            // A CR that ended something takes the LF after it along.
            if (skip_lf_ && i < block.size() && state_ == State::record_start) {
                skip_lf_ = false;
                if (block[i] == '\n') ++i;
            }
        }
    }

    void finish()
    {
        switch (state_) {
        case State::record_start: return;
        case State::field_start:
            if (!start_field()) return;
            sink_.field_end();
            break;
        case State::unquoted:
        case State::quoted:
        case State::quote_in_quoted: sink_.field_end(); break;
        }
        sink_.record_end();
        state_ = State::record_start;
    }

    void end_record(char line_end)
    {
        sink_.record_end();
        state_ = State::record_start;
        skip_lf_ = line_end == '\r';
        fields_ = 0;
        ++line_;
    }

    // Starts a field unless its record already has the most fields a table
    // takes; then reading stops.
    bool start_field()
    {
        if (fields_ == 0) record_line_ = line_;
        if (fields_ == VELM62_MOST_CSV_FIELDS) {
            too_wide_record_line_ = record_line_;
            return false;
        }
        ++fields_;
        sink_.field_start();
        return true;
    }

    bool stopped() const { return too_wide_record_line_ != 0; }

    // How many bytes from pos on are plain text: up to a line end, and the
    // separator outside quotes or the quote inside them.
    std::size_t run(std::string_view block, std::size_t pos, bool in_quotes) const
    {
        const char stop = in_quotes ? '"' : separator_;
        return run_without(
            block, pos,
            [stop](ByteBlock bytes) {
                return matches(bytes, static_cast<unsigned char>(stop)) | matches(bytes, '\n') | matches(bytes, '\r');
            },
            [stop](char c) { return c == stop || c == '\n' || c == '\r'; });
    }

    const char separator_;
    Sink& sink_;
    State state_ = State::record_start;
    bool skip_lf_ = false;
    int fields_ = 0;                // of the record being read
    std::uint64_t line_ = 1;        // the line being read
    std::uint64_t record_line_ = 1; // the line on which the record began
    std::uint64_t too_wide_record_line_ = 0;
};

// Counts the records and the fields of the longest.
class TableMeasure {
public:
    void field_start() { ++fields_; }
    void text(std::string_view) {}
    void line_break() {}
    void field_end() {}
    void record_end()
    {
        size_.columns = std::max(size_.columns, fields_);
        fields_ = 0;
        ++size_.rows;
    }
    TableSize size() const { return size_; }

private:
    int fields_ = 0;
    TableSize size_;
};

// Writes the records as table rows.
class CsvRowWriter {
public:
    CsvRowWriter(OutputFile& out, const DataToTableRequest& request, int columns)
        : out_(out), request_(request), columns_(columns)
    {
        const std::size_t padding = request.padding_spaces > 0 ? static_cast<std::size_t>(request.padding_spaces) : 0;
        for (std::size_t i = 0; i < padding; ++i) padding_ += "&nbsp;";
        if (!request.text_colour.empty()) {
            font_ = "<font color=\"" + request.text_colour + "\">";
            font_end_ = "</font>";
        }
        in_header_ = request.header_row;
    }

    void field_start()
    {
        if (fields_ == 0) {
            if (in_header_) out_.write_pieces("<thead>\r\n");
            out_.write_pieces("<tr>");
        }
        ++fields_;
        cell_open_ = false;
        cell_written_ = false;
    }

    void text(std::string_view piece)
    {
        if (!cell_open_) open_cell(piece.front());
        while (!piece.empty()) {
            const std::size_t plain = run_without(
                piece, 0,
                [](ByteBlock bytes) {
                    return matches(bytes, '&') | matches(bytes, '<') | matches(bytes, '>') | matches(bytes, '"');
                },
                [](char c) { return !code_table_entry(c).empty(); });
            out_.write_bytes(piece.substr(0, plain));
            if (plain == piece.size()) break;
            out_.write_pieces(code_table_entry(piece[plain]));
            piece.remove_prefix(plain + 1);
        }
        cell_written_ = true;
    }

    // A line break inside a field; the next line of a data cell starts with
    // the padding as the first did.
    void line_break()
    {
        if (!cell_open_) open_cell(' ');
        out_.write_pieces("<br>\r\n");
        if (!in_header_) out_.write_bytes(padding_);
        cell_written_ = true;
    }

    void field_end()
    {
        if (!cell_open_) open_cell(' ');
        if (!cell_written_) out_.write_pieces("&nbsp;");
        if (!in_header_) out_.write_bytes(padding_);
        out_.write_pieces(font_end_, in_header_ ? "</th>\r\n" : "</td>\r\n");
    }

    void record_end()
    {
        if (fields_ < columns_) {
            out_.write_repeated(in_header_ ? "<th>&nbsp;</th>" : "<td>&nbsp;</td>",
                                static_cast<std::size_t>(columns_ - fields_));
            out_.write_pieces("\r\n");
        }
        columns_ = std::max(columns_, fields_);
        out_.write_pieces("</tr>\r\n");
        if (in_header_) {
            out_.write_pieces("</thead>\r\n<tbody>\r\n");
            in_header_ = false;
            in_body_ = true;
        }
        fields_ = 0;
        ++rows_;
    }

    // Closes the table's body, when it has one.
    void finish()
    {
        if (in_body_) out_.write_pieces("</tbody>\r\n");
    }

    TableSize size() const { return {rows_, columns_}; }

private:
    void open_cell(char first)
    {
        if (in_header_) {
            out_.write_pieces("<th>", font_);
        } else {
            // A value that begins like a number is right-aligned.
            const bool number = (first >= '0' && first <= '9') || first == '+' || first == '-';
            out_.write_pieces(number                 ? "<td align=\"right\">"
                              : request_.center_text ? "<td align=\"center\">"
                                                     : "<td>",
                              font_);
            out_.write_bytes(padding_);
            cell_written_ = !padding_.empty();
        }
        cell_open_ = true;
    }

    OutputFile& out_;
    const DataToTableRequest& request_;
    int columns_;
    std::string padding_;
    std::string font_;
    std::string font_end_;
    int fields_ = 0;
    int rows_ = 0;
    bool in_header_ = false;
    bool in_body_ = false;
    bool cell_open_ = false;
    bool cell_written_ = false;
};

} // namespace

CsvTable measure_csv(InputFile& in, char separator)
{
    TableMeasure measure;
    const std::uint64_t too_wide = CsvReader<TableMeasure>(separator, measure).read(in);
    return {measure.size(), too_wide};
}

CsvTable write_csv_rows(InputFile& in, OutputFile& out, const DataToTableRequest& request, int columns)
{
    CsvRowWriter writer(out, request, columns);
    const std::uint64_t too_wide = CsvReader<CsvRowWriter>(static_cast<char>(request.separator), writer).read(in);
    writer.finish();
    return {writer.size(), too_wide};
}

} // namespace velm62
