#include "file_io.h"

#include "encoding/native_names.h"
#include "encoding/windows1252.h"
#include "text_helpers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#if !defined(_WIN32)
#  include <sys/ioctl.h>
#endif

namespace velm62 {

namespace {

constexpr std::size_t block_size = 1 << 16;

// Whether a character is a control character other than tab, LF, FF and CR.
bool is_control_character(char32_t c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || (c >= 0x7F && c <= 0x9F);
}

// How many bytes a stream holds for reading at once, as far as the system
// tells (pipes, terminals and sockets on POSIX).
std::optional<std::size_t> bytes_ready([[maybe_unused]] std::FILE* file)
{
#if defined(_WIN32)
    return std::nullopt;
#else
    int ready = 0;
    if (::ioctl(::fileno(file), FIONREAD, &ready) != 0 || ready < 0) return std::nullopt;
    return static_cast<std::size_t>(ready);
#endif
}

} // namespace

bool same_existing_file(const std::string& a, const std::string& b)
{
    std::error_code error;
    return !a.empty() && !b.empty() &&
           std::filesystem::equivalent(velmora::native_path(a), velmora::native_path(b), error);
}

InputFile::~InputFile() { close(); }

bool InputFile::open(const std::string& path, InputEncoding encoding)
{
    close();
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(velmora::native_path(path), error)) return false;
    file_ = velmora::open_file(path, "rb");
    if (file_ == nullptr) return false;
    buffer_.resize(block_size * 2);
    can_read_twice_ = std::filesystem::is_regular_file(velmora::native_path(path), error);
    // A file opened whose kind cannot be told is not read as a stream: that
    // would give a page made in one pass (a table's rows not filled).
    if (error) {
        error_ = error.value();
        at_end_ = true;
        return true;
    }
    // A stream is read as its data comes (read_some), through no buffer of
    // the C library's that would wait for more.
    if (!can_read_twice_) std::setvbuf(file_, nullptr, _IONBF, 0);
    choice_ = choose_decoding(file_, encoding, can_read_twice_);
    error_ = choice_.read_error;
    start();
    return true;
}

void InputFile::start()
{
    begin_ = end_ = 0;
    at_end_ = failed();
    // A UTF-8 byte-order mark is dropped here too when the first pass did not
    // read the file.
    if (choice_.decoding == Decoding::utf8) {
        fill(3);
        if (std::string_view(buffer_.data(), end_).starts_with("\xEF\xBB\xBF")) choice_.bom_length = 3;
    }
    fill(choice_.bom_length);
    begin_ = std::min(choice_.bom_length, end_);
}

void InputFile::close()
{
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    choice_ = {};
    error_ = 0;
}

void InputFile::fill(std::size_t wanted)
{
    if (end_ - begin_ >= wanted || at_end_) return;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (buffer_.size() < wanted + block_size) buffer_.resize(wanted + block_size);
    while (end_ < wanted && !at_end_) {
        const std::size_t got = read_some(buffer_.data() + end_, buffer_.size() - end_);
        end_ += got;
        if (got == 0 || failed()) at_end_ = true;
    }
}

void InputFile::fill_to_line_end(std::size_t wanted)
{
    while (end_ - begin_ < wanted && !at_end_ && std::memchr(buffer_.data() + begin_, '\n', end_ - begin_) == nullptr)
        fill(end_ - begin_ + 1);
}

std::size_t InputFile::read_some(char* to, std::size_t room)
{
    if (waiting_output_ != nullptr) {
        if (const std::optional<std::size_t> ready = bytes_ready(file_)) {
            // Nothing has come: what is made so far goes out before the wait.
            if (*ready == 0) waiting_output_->push();
            room = std::clamp<std::size_t>(*ready, 1, room);
        }
    }
    return read_bytes(file_, to, room, error_);
}

bool InputFile::read_byte_line(std::string_view& line, std::size_t max_chars)
{
    // Enough to see a line of max_chars with its CR LF; from a stream read as
    // it comes, a line that has come whole is enough.
    if (end_ - begin_ < max_chars + 2) {
        if (waiting_output_ != nullptr)
            fill_to_line_end(max_chars + 2);
        else
            fill(max_chars + 2);
    }
    const std::size_t available = end_ - begin_;
    if (available == 0) return false;

    const char* start = buffer_.data() + begin_;
    const std::size_t window = available < max_chars + 2 ? available : max_chars + 2;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', window));
    std::size_t length;
    std::size_t consumed;
    if (lf != nullptr) {
        length = static_cast<std::size_t>(lf - start);
        consumed = length + 1;
        if (length > 0 && start[length - 1] == '\r') --length;
        if (length > max_chars) length = consumed = max_chars;
    } else {
        length = consumed = available < max_chars ? available : max_chars;
    }
    line = std::string_view(start, length);
    begin_ += consumed;
    return true;
}

std::string_view InputFile::read_block()
{
    if (is_decoded()) {
        decoded_.clear();
        while (decoded_.size() < block_size) {
            const DecodedCharacter next = peek_character();
            if (next.length == 0) break;
            append_decoded(decoded_, next.c);
            begin_ += next.length;
        }
        return decoded_;
    }
    if (begin_ == end_) {
        begin_ = end_ = 0;
        fill(1);
    }
    const std::string_view block(buffer_.data() + begin_, end_ - begin_);
    begin_ = end_;
    return block;
}

DecodedCharacter InputFile::peek_character()
{
    // No character is longer than four bytes.
    if (end_ - begin_ < 4) fill(4);
    return decode_character(buffer_.data() + begin_, end_ - begin_, choice_.decoding);
}

bool InputFile::read_decoded_line(std::string_view& line, std::size_t max_chars)
{
    // The same pieces as read_byte_line, counted in characters.
    decoded_.clear();
    std::size_t count = 0;
    bool read_any = false;
    for (;;) {
        if (choice_.decoding == Decoding::utf8) {
            // Runs of ASCII already in the buffer go over at once.
            const std::size_t run = std::min(ascii_run(), max_chars - count);
            decoded_.append(buffer_.data() + begin_, run);
            begin_ += run;
            count += run;
            read_any = read_any || run > 0;
        }
        const DecodedCharacter next = peek_character();
        if (next.length == 0) {
            if (!read_any) return false;
            break;
        }
        read_any = true;
        if (next.c == '\n') {
            begin_ += next.length;
            if (!decoded_.empty() && decoded_.back() == '\r') decoded_.pop_back();
            break;
        }
        if (count == max_chars) {
            // A full piece still takes the CR LF that ends its line.
            if (next.c == '\r') {
                fill(next.length + 4);
                const DecodedCharacter after = decode_character(buffer_.data() + begin_ + next.length,
                                                                end_ - begin_ - next.length, choice_.decoding);
                if (after.length > 0 && after.c == '\n') begin_ += next.length + after.length;
            }
            break;
        }
        append_decoded(decoded_, next.c);
        ++count;
        begin_ += next.length;
    }
    line = decoded_;
    return true;
}

std::size_t InputFile::ascii_run() const
{
    return run_without(
        std::string_view(buffer_.data() + begin_, end_ - begin_), 0,
        [](ByteBlock bytes) { return (bytes & 0x80) | matches(bytes, '\n'); },
        [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0 || c == '\n'; });
}

void InputFile::rewind()
{
    if (!failed() && std::fseek(file_, 0, SEEK_SET) != 0) error_ = errno != 0 ? errno : EIO;
    start();
}

OutputFile::~OutputFile() { close(); }

bool OutputFile::open(const std::string& path)
{
    close();
    if (path.empty()) return false;
    file_ = velmora::open_file(path, "wb");
    buffer_.resize(block_size);
    next_ = buffer_.data();
    end_ = buffer_.data() + buffer_.size();
    failed_ = false;
    return file_ != nullptr;
}

bool OutputFile::close()
{
    if (file_ == nullptr) return !failed_;
    flush();
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

void OutputFile::flush()
{
    const auto used = static_cast<std::size_t>(next_ - buffer_.data());
    if (used > 0 && std::fwrite(buffer_.data(), 1, used, file_) != used) failed_ = true;
    next_ = buffer_.data();
}

void OutputFile::write_through(std::string_view bytes)
{
    flush();
    if (bytes.size() > buffer_.size()) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
        return;
    }
    next_ = copy_bytes(buffer_.data(), bytes);
}

void OutputFile::write_run(char c, std::size_t count)
{
    while (count > 0) {
        if (room() == 0) flush();
        const std::size_t piece = std::min(count, room());
        std::memset(next_, c, piece);
        next_ += piece;
        count -= piece;
    }
}

void OutputFile::write_charset_declaration()
{
    if (utf8_) write_plain("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n");
}

void OutputFile::write_name(std::string_view name)
{
    if (is_ascii(name) || !velmora::is_valid_utf8(name)) {
        // An ASCII or Windows-1252 name (as Windows passes them).
        write_copied(name, false);
        return;
    }
    // A UTF-8 name (as Linux file systems hold them): its characters as
    // Windows-1252 bytes, or as references, written in the page's encoding.
    std::string bytes;
    for (std::size_t at = 0; at < name.size();) {
        const DecodedCharacter c = decode_character(name.data() + at, name.size() - at, Decoding::utf8);
        if (c.length == 0) break;
        append_decoded(bytes, c.c);
        at += c.length;
    }
    if (utf8_)
        write_as_utf8(bytes, true);
    else
        write_with_references(bytes, [this](std::string_view piece) { write_plain(piece); });
}

void OutputFile::write_as_utf8(std::string_view bytes, bool with_references)
{
    while (!bytes.empty()) {
        const std::size_t plain = plain_utf8_run(bytes);
        if (plain > 0) {
            write_plain(bytes.substr(0, plain));
            bytes.remove_prefix(plain);
            if (bytes.empty()) return;
        }
        char32_t c = velmora::windows1252_character(static_cast<unsigned char>(bytes.front()));
        std::size_t taken = 1;
        if (with_references && bytes.front() == reference_start) {
            // The digits of a reference and its end, at most seven digits.
            char32_t number = 0;
            std::size_t end = 1;
            while (end < bytes.size() && end <= 7 && bytes[end] >= '0' && bytes[end] <= '9')
                number = number * 10 + static_cast<char32_t>(bytes[end++] - '0');
            if (end > 1 && end < bytes.size() && bytes[end] == reference_end) {
                c = number;
                taken = end + 1;
            }
        }
        if (is_control_character(c)) c = velmora::replacement_character;
        // No character takes more than four bytes.
        if (room() < 4) flush();
        next_ += velmora::encode_utf8(c, next_);
        bytes.remove_prefix(taken);
    }
}

void OutputFile::write(std::string_view text)
{
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
        write_pieces(text.substr(0, lf), "\r\n");
        text.remove_prefix(lf + 1);
    }
    write_bytes(text);
}

void write_head_start(OutputFile& out)
{
    out.write("<html>\n<head>");
    if (out.is_utf8()) {
        out.write("\n");
        out.write_charset_declaration();
    }
}

void copy_lines(OutputFile& out, InputFile& in)
{
    const bool decoded = in.is_decoded();
    bool after_cr = false;
    for (std::string_view block = in.read_block(); !block.empty(); block = in.read_block()) {
        // An LF already preceded by its CR is copied as it is.
        for (std::size_t lf = block.find('\n'); lf != std::string_view::npos; lf = block.find('\n')) {
            const bool has_cr = lf > 0 ? block[lf - 1] == '\r' : after_cr;
            out.write_copied(block.substr(0, lf), decoded);
            out.write_copied(has_cr ? "\n" : "\r\n", decoded);
            block.remove_prefix(lf + 1);
            after_cr = false;
        }
        if (!block.empty()) after_cr = block.back() == '\r';
        out.write_copied(block, decoded);
    }
}

int read_failure(int code, const InputFile& failed, OutputFile& out)
{
    out.close();
    errno = failed.error();
    return code;
}

} // namespace velm62
