#include "table/table_file.h"

#include "encoding/native_names.h"
#include "encoding/unicode.h"
#include "encoding/windows1252.h"
#include "files/durable_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {

namespace {

constexpr std::string_view line_end_text = "\r\n";
// Numbers start at columns 1, 15, 29, ...
constexpr std::size_t zone_width = 14;
// A double quote inside a quoted text is stored as the character of code 253.
constexpr char quote_mark = '"';
constexpr char quote_stand_in = '\xFD';
// A table file is small; anything far larger is not one.
constexpr std::size_t largest_file = 16 * 1024 * 1024;

constexpr long long int16_min = -32768;
constexpr long long int16_max = 32767;
constexpr long long int32_min = -2147483647LL - 1;
constexpr long long int32_max = 2147483647LL;

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

// ---- Writing ----

void append_number_line(std::string& out, std::initializer_list<long long> numbers)
{
    const std::size_t line_start = out.size();
    bool first = true;
    for (const long long number : numbers) {
        if (!first) {
            // The next print zone.
            const std::size_t column = out.size() - line_start;
            out.append((zone_width - column % zone_width) % zone_width, ' ');
        }
        first = false;
        const unsigned long long magnitude =
            number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
        out += number < 0 ? '-' : ' ';
        out += std::to_string(magnitude);
        out += ' ';
    }
    out += line_end_text;
}

// A quoted text: the character of code 253 written as its entity, so that it
// does not come back as a double quote, then every double quote exchanged
// for code 253.
void append_quoted(std::string& out, std::string_view bytes)
{
    out += quote_mark;
    for (const char ch : bytes) {
        if (ch == quote_stand_in) {
            out += "&yacute;";
        } else {
            out += ch == quote_mark ? quote_stand_in : ch;
        }
    }
    out += quote_mark;
    out += line_end_text;
}

// A plain text is written as it is. One that would not read back as itself
// (a leading blank or double quote, a line break) is written quoted, which
// the reader accepts for plain texts too.
void append_plain(std::string& out, std::string_view bytes)
{
    const bool needs_quotes = (!bytes.empty() && (is_blank(bytes.front()) || bytes.front() == quote_mark)) ||
                              bytes.find_first_of("\r\n") != std::string_view::npos;
    if (needs_quotes) {
        append_quoted(out, bytes);
        return;
    }
    out += bytes;
    out += line_end_text;
}

long long flag(bool value) { return value ? 1 : 0; }

// ---- Reading ----

struct Refusal {
    std::string reason;
};

struct TextField {
    std::string bytes;
    bool quoted = false;
};

std::string exchanged_back(std::string bytes)
{
    std::replace(bytes.begin(), bytes.end(), quote_stand_in, quote_mark);
    return bytes;
}

// Reads the file's lines in order, counting physical lines for the reasons
// it gives.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    [[noreturn]] void refuse(const std::string& what) const
    {
        throw Refusal{"line " + std::to_string(line_) + ": " + what};
    }

    // A number line holding exactly count whole numbers, separated by blanks
    // or commas, each within low to high.
    std::vector<long long> numbers(std::size_t count, long long low, long long high)
    {
        const std::string_view line = physical_line();
        std::vector<long long> values;
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && (is_blank(line[i]) || line[i] == ',')) ++i;
            if (i == line.size()) break;
            std::size_t end = i;
            while (end < line.size() && !is_blank(line[end]) && line[end] != ',') ++end;
            values.push_back(whole_number(line.substr(i, end - i), low, high));
            i = end;
        }
        if (values.size() != count) {
            refuse("expected " + std::to_string(count) + (count == 1 ? " number" : " numbers") + ", found " +
                   std::to_string(values.size()));
        }
        return values;
    }

    // A text: after leading blanks, a double quote opens a quoted text that
    // runs to the next double quote, across line ends, and the rest of its
    // last line is skipped; otherwise the whole line is the text.
    TextField text()
    {
        if (position_ >= text_.size()) throw Refusal{"the file ends too early"};
        std::size_t i = position_;
        while (i < text_.size() && is_blank(text_[i])) ++i;
        if (i == text_.size() || text_[i] != quote_mark) {
            std::string_view line = physical_line();
            while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
            return {std::string(line), false};
        }
        ++line_;
        const std::size_t close = text_.find(quote_mark, i + 1);
        if (close == std::string_view::npos) refuse("the double quote is never closed");
        const std::string_view inside = text_.substr(i + 1, close - i - 1);
        line_ += static_cast<int>(std::count(inside.begin(), inside.end(), '\n'));
        const std::size_t line_end = text_.find('\n', close + 1);
        position_ = line_end == std::string_view::npos ? text_.size() : line_end + 1;
        return {std::string(inside), true};
    }

    int lines_read() const { return line_; }

    void skip_lines(int count)
    {
        for (int i = 0; i < count; ++i) physical_line();
    }

private:
    // The next line without its line end (LF or CR LF; a CR that ends the
    // file counts as one too).
    std::string_view physical_line()
    {
        if (position_ >= text_.size()) throw Refusal{"the file ends too early"};
        ++line_;
        const std::size_t end = text_.find('\n', position_);
        std::string_view line =
            text_.substr(position_, end == std::string_view::npos ? std::string_view::npos : end - position_);
        position_ = end == std::string_view::npos ? text_.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    long long whole_number(std::string_view field, long long low, long long high) const
    {
        std::size_t i = 0;
        const bool negative = field[0] == '-';
        if (field[0] == '-' || field[0] == '+') ++i;
        if (i == field.size()) refuse("not a whole number");
        long long value = 0;
        bool too_large = false;
        for (; i < field.size(); ++i) {
            if (field[i] < '0' || field[i] > '9') refuse("not a whole number");
            if (value > int32_max) {
                too_large = true;
            } else {
                value = value * 10 + (field[i] - '0');
            }
        }
        if (negative) value = -value;
        if (too_large || value < low || value > high) refuse("a number is out of range");
        return value;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 0;
};

bool check_box(LineReader& reader, long long value)
{
    if (value != 0 && value != 1) reader.refuse("a check box value must be 0 or 1");
    return value == 1;
}

// A text as it was typed: the entity of code 253 and the references of
// characters Windows-1252 lacks, which saving wrote for them, become those
// characters again.
std::string typed_text(std::string bytes)
{
    const std::string_view entity = "&yacute;";
    for (std::size_t at = bytes.find(entity); at != std::string::npos; at = bytes.find(entity, at + 1))
        bytes.replace(at, entity.size(), 1, quote_stand_in);
    return with_references_as_characters(windows1252_to_utf8(bytes));
}

// Content and font face: always exchanged back.
std::string quoted_text(LineReader& reader) { return typed_text(exchanged_back(reader.text().bytes)); }

// A plain text read as quoted was written quoted, with the exchange.
std::string plain_text(LineReader& reader)
{
    TextField field = reader.text();
    return field.quoted ? exchanged_back(std::move(field.bytes)) : std::move(field.bytes);
}

// text is Windows-1252; decoded says that the file was UTF-8 or UTF-16, and
// utf8_file holds a UTF-8 file's own bytes (empty for any other).
TableFile read_table_file(std::string_view text, bool decoded, std::string_view utf8_file)
{
    LineReader reader(text);
    TableFile table;
    TableOptions& options = table.options;

    const auto line1 = reader.numbers(3, int16_min, int16_max);
    options.add_html_wrapper = check_box(reader, line1[0]);
    options.center_table = check_box(reader, line1[1]);
    options.place_markers = check_box(reader, line1[2]);

    const auto size = reader.numbers(2, int16_min, int16_max);
    if (size[0] < 1 || size[0] > grid_limit) reader.refuse("the number of rows must be 1 to 20");
    if (size[1] < 1 || size[1] > grid_limit) reader.refuse("the number of columns must be 1 to 20");
    const int rows = static_cast<int>(size[0]);
    const int cols = static_cast<int>(size[1]);

    const auto layout = reader.numbers(5, int16_min, int16_max);
    options.layout = {static_cast<int>(layout[0]), static_cast<int>(layout[1]), static_cast<int>(layout[2]),
                      static_cast<int>(layout[3]), static_cast<int>(layout[4])};

    const auto colours = reader.numbers(3, int32_min, int32_max);
    options.use_table_colours = check_box(reader, colours[0]);
    options.text_colour = static_cast<int>(colours[1]);
    options.background_colour = static_cast<int>(colours[2]);

    // Cells outside the table keep their start values.
    TableDesign& design = table.design;
    design.FitCellsToGrid(rows, cols);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            TableCell& x = design.cell(r, c);
            const auto spans = reader.numbers(2, int16_min, int16_max);
            x.RowSpan = static_cast<int>(spans[0]);
            x.ColSpan = static_cast<int>(spans[1]);
            const auto cell_colours = reader.numbers(2, int32_min, int32_max);
            x.TextColor = static_cast<int>(cell_colours[0]);
            x.BackgroundColor = static_cast<int>(cell_colours[1]);
            const auto owner = reader.numbers(2, int16_min, int16_max);
            x.OwnerRow = static_cast<int>(owner[0]);
            x.OwnerCol = static_cast<int>(owner[1]);
            const auto shape = reader.numbers(6, int16_min, int16_max);
            x.Align = static_cast<int>(shape[0]);
            x.VAlign = static_cast<int>(shape[1]);
            x.Width = static_cast<int>(shape[2]);
            x.WidthInPixels = static_cast<int>(shape[3]);
            x.Height = static_cast<int>(shape[4]);
            x.HeightInPixels = static_cast<int>(shape[5]);
            x.Content = quoted_text(reader);
            x.FontFace = quoted_text(reader);
            x.FontSize = typed_text(plain_text(reader));
        }
    }

    // A file name keeps its bytes; one written on a system whose names are
    // Windows-1252 is converted. A UTF-8 file's name is read from its own
    // bytes, where a reference ("&#937;") is not a character; one of a UTF-16
    // file is decoded whole.
    const int lines_before_name = reader.lines_read();
    std::string name = plain_text(reader);
    if (!utf8_file.empty()) {
        LineReader own_bytes(utf8_file);
        own_bytes.skip_lines(lines_before_name);
        table.output_file = plain_text(own_bytes);
    } else if (decoded) {
        table.output_file = with_references_as_characters(windows1252_to_utf8(name));
    } else {
        table.output_file = is_valid_utf8(name) ? std::move(name) : windows1252_to_utf8(name);
    }

    if (!design.is_sound()) throw Refusal{"the cells break the rules of spans, owners or alignments"};
    return table;
}

// ---- Files ----

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string system_reason(int error) { return std::generic_category().message(error); }

// A name for the temporary file that is unlikely to be taken; taken names
// are tried again.
std::string temporary_name()
{
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long mixed = ticks * 0x9E3779B97F4A7C15ULL + counter.fetch_add(1) * 0xBF58476D1CE4E5B9ULL;
    std::string name = ".table-";
    for (int i = 0; i < 10; ++i) {
        name += "abcdefghijklmnopqrstuvwxyz0123456789"[mixed % 36];
        mixed /= 36;
    }
    return name + ".tmp";
}

// The lines of a table file. Texts are written in Windows-1252, or, when
// texts_in_utf8, in UTF-8 after their exchange of double quotes; a file name
// stays in the system's own encoding either way.
std::string file_text(const TableFile& table, bool texts_in_utf8)
{
    const TableOptions& options = table.options;
    const TableDesign& design = table.design;
    // A size outside the grid is written held within it.
    const int rows = std::clamp(design.intNumRows, 1, grid_limit);
    const int cols = std::clamp(design.intNumCols, 1, grid_limit);

    std::string out;
    const auto append_text = [&out, texts_in_utf8](std::string_view typed, bool quoted) {
        std::string field;
        if (quoted)
            append_quoted(field, utf8_to_windows1252(typed));
        else
            append_plain(field, utf8_to_windows1252(typed));
        out += texts_in_utf8 ? windows1252_to_utf8(field) : field;
    };
    append_number_line(out, {flag(options.add_html_wrapper), flag(options.center_table), flag(options.place_markers)});
    append_number_line(out, {rows, cols});
    const TableLayout& layout = options.layout;
    append_number_line(out,
                       {layout.width, layout.width_in_pixels, layout.border, layout.cell_padding, layout.cell_spacing});
    append_number_line(out, {flag(options.use_table_colours), options.text_colour, options.background_colour});
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const TableCell& x = design.cell(r, c);
            append_number_line(out, {x.RowSpan, x.ColSpan});
            append_number_line(out, {x.TextColor, x.BackgroundColor});
            append_number_line(out, {x.OwnerRow, x.OwnerCol});
            append_number_line(out, {x.Align, x.VAlign, x.Width, x.WidthInPixels, x.Height, x.HeightInPixels});
            append_text(x.Content, true);
            append_text(x.FontFace, true);
            append_text(x.FontSize, false);
        }
    }
    append_plain(out, table.output_file);
    return out;
}

} // namespace

std::string table_file_text(const TableFile& table)
{
    std::string text = file_text(table, false);
    // Windows-1252 texts whose bytes happen to be valid UTF-8 ("\xC6\x92" is
    // both "Æ’" and "ƒ") would be read back as UTF-8, as an editor's file is;
    // written in UTF-8 they read back as typed.
    if (input_text_as_windows1252(text).decoded) return file_text(table, true);
    return text;
}

std::variant<TableFile, std::string> read_table_file_text(std::string_view text)
{
    try {
        // A file that an editor saved in UTF-8 or UTF-16 is read by the rule
        // of every input file.
        const Windows1252Text input = input_text_as_windows1252(text);
        const bool utf8 = input.decoded && is_valid_utf8(text);
        return read_table_file(input.bytes, input.decoded, utf8 ? text : std::string_view());
    } catch (const Refusal& refusal) {
        return refusal.reason;
    }
}

bool SaveTableFile(const std::string& path, const TableFile& table)
{
    namespace fs = std::filesystem;
    const std::string text = table_file_text(table);
    std::error_code error;

    // Through a link the file it names is replaced, not the link.
    fs::path target(path);
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error) target = resolved;
    }
    if (target.filename().empty()) return false;
    // An earlier file that may not be written stays, as it would if it were
    // opened for writing.
    const fs::file_status earlier = fs::status(target, error);
    const bool replaces = fs::exists(earlier);
    if (replaces && (earlier.permissions() &
                     (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none) {
        return false;
    }

    fs::path temporary;
    std::unique_ptr<std::FILE, FileCloser> file;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = target.parent_path() / temporary_name();
        errno = 0;
        file.reset(std::fopen(temporary.string().c_str(), "wbx"));
        if (!file && errno != EEXIST) return false;
    }
    if (!file) return false;

    // The file reaches the disk before it takes the name, and its name after.
    bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() && sync_file(file.get());
    written = std::fclose(file.release()) == 0 && written;
    if (written && replaces) fs::permissions(temporary, earlier.permissions(), error);
    if (written) {
        fs::rename(temporary, target, error);
        // A name that may not last is a failed save, though the file is in place.
        if (!error) return sync_folder(target.parent_path());
    }
    fs::remove(temporary, error);
    return false;
}

std::variant<TableFile, std::string> LoadTableFile(const std::string& path)
{
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(open_file(path, "rb"));
    if (!file) return "cannot read " + path + ": " + system_reason(errno);

    std::string text;
    std::vector<char> buffer(64 * 1024);
    while (true) {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
        text.append(buffer.data(), count);
        if (text.size() > largest_file) return path + " is too large for a table file";
        if (count < buffer.size()) break;
    }
    if (std::ferror(file.get())) return "cannot read " + path + ": " + system_reason(errno);
    return read_table_file_text(text);
}

} // namespace velmora
