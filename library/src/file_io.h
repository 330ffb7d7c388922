// Reading and writing the converters' files: input one line at a time, output
// through a buffer with CR LF line ends.
#pragma once

#include "input_decoding.h"
#include "text_helpers.h"
#include <cstddef>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velm62 {

class OutputFile;

// Whether a named file exists and is the same file as another named file.
bool same_existing_file(const std::string& a, const std::string& b);

class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Opens a file for reading; a folder does not count as a file. Any
    // encoding but Windows-1252 reads the file once here to choose how its
    // lines are decoded.
    bool open(const std::string& path, InputEncoding encoding = InputEncoding::windows1252);
    bool is_open() const { return file_ != nullptr; }
    // Whether the file can be read again from its start (a regular file, not
    // a pipe).
    bool can_read_twice() const { return can_read_twice_; }
    void close();

    // Reads the next line without its line end (LF, or CR LF); the line
    // stays valid until the next read. A line longer than max_chars comes as
    // several lines of max_chars and the rest. Returns false at the end of
    // the file, and after a read error (see failed). A decoded file gives its
    // characters as Windows-1252 bytes and references (input_decoding.h);
    // max_chars counts characters.
    bool read_line(std::string_view& line, std::size_t max_chars)
    {
        return choice_.decoding == Decoding::windows1252 ? read_byte_line(line, max_chars)
                                                         : read_decoded_line(line, max_chars);
    }

    // Whether the lines may hold references, which the output must write.
    bool needs_references() const { return choice_.needs_references; }

    // Whether the file is read as UTF-8 or UTF-16 (its characters decoded),
    // rather than byte for byte as Windows-1252.
    bool is_decoded() const { return choice_.decoding != Decoding::windows1252; }

    // Reads the next block of text, line ends and all: the bytes as they
    // stand, or the decoded characters as read_line gives them. Empty at the
    // end.
    std::string_view read_block();

    // Goes back to the beginning of the file, to read it once more.
    void rewind();

    // Whether a read (or going back to the start) failed: reading then stops
    // as at the end, and what was read is not the whole file.
    bool failed() const { return error_ != 0; }
    // The error number of that failure.
    int error() const { return error_; }

    // Makes a stream that is not a regular file (a pipe) read what has come
    // so far rather than wait for a whole block, and send what out holds on
    // to its file before each wait, so that a page grows as a slow input
    // does.
    void flush_when_waiting(OutputFile& out) { waiting_output_ = can_read_twice_ ? nullptr : &out; }

private:
    // Makes wanted bytes available, or fewer that end a line.
    void fill_to_line_end(std::size_t wanted);
    // Reads at most room bytes into to; with a waiting output, only what has
    // come, after sending the output on when nothing has.
    std::size_t read_some(char* to, std::size_t room);
    // Makes at least wanted bytes available unless the file ends first.
    void fill(std::size_t wanted);
    bool read_byte_line(std::string_view& line, std::size_t max_chars);
    bool read_decoded_line(std::string_view& line, std::size_t max_chars);
    // How many bytes of ASCII but LF the buffer holds from the next on.
    std::size_t ascii_run() const;
    // The next character, left unread; a length of 0 at the end.
    DecodedCharacter peek_character();
    // Back to the first byte after any byte-order mark.
    void start();

    std::FILE* file_ = nullptr;
    DecodingChoice choice_;
    bool can_read_twice_ = false;
    OutputFile* waiting_output_ = nullptr;
    std::string decoded_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool at_end_ = false;
    int error_ = 0;
};

// Copies bytes to out and returns the end of the copy. Short pieces, the
// most common, take a few moves of fixed size rather than a call.
inline char* copy_bytes(char* out, std::string_view bytes)
{
    const char* in = bytes.data();
    const std::size_t n = bytes.size();
    if (n > 32) {
        std::memcpy(out, in, n);
    } else if (n >= 16) {
        std::memcpy(out, in, 16);
        std::memcpy(out + n - 16, in + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(out, in, 8);
        std::memcpy(out + n - 8, in + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(out, in, 4);
        std::memcpy(out + n - 4, in + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
    }
    return out + n;
}

// Whether every byte is ASCII. The loop has no early exit, so that the
// compiler can vectorize it.
inline bool is_ascii(std::string_view bytes)
{
    unsigned char any = 0;
    for (const char c : bytes) any |= static_cast<unsigned char>(c);
    return (any & 0x80) == 0;
}

// Where a UTF-8 page cannot take the bytes of Windows-1252 text as they
// stand: a byte from 0x80 on (a character of two or more UTF-8 bytes, or a
// reference), and a control character other than tab, LF, FF and CR, which
// a page may not hold. For a block, 0 where the byte can stand.
inline ByteBlock not_plain_in_utf8(ByteBlock bytes)
{
    const ByteBlock spaces = matches(bytes, '\t') | matches(bytes, '\n') | matches(bytes, '\f') | matches(bytes, '\r');
    return (bytes & 0x80) | (reinterpret_cast<ByteBlock>(bytes < 0x20) & ~spaces) | matches(bytes, 0x7F);
}
inline bool is_plain_in_utf8(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x7F && (byte >= 0x20 || c == '\t' || c == '\n' || c == '\f' || c == '\r');
}

// How many bytes from the start a UTF-8 page takes as they stand.
inline std::size_t plain_utf8_run(std::string_view bytes)
{
    return run_without(bytes, 0, not_plain_in_utf8, [](char c) { return !is_plain_in_utf8(c); });
}

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Creates the file or cuts an existing one to nothing.
    bool open(const std::string& path);
    // Sends what is held back on to the file now.
    void push()
    {
        flush();
        if (std::fflush(file_) != 0) failed_ = true;
    }
    // Writes what is held back and closes the file. Returns false when any
    // write or the close failed (a full disk), so the file is incomplete.
    bool close();

    // Makes the output write the references of decoded lines (input_decoding.h)
    // as "&#NNN;"; only for inputs that hold them, since it looks at every byte.
    void write_references(bool on) { references_ = on; }

    // Makes the page a UTF-8 page, before anything is written: the
    // Windows-1252 bytes of the text become their characters in UTF-8, and
    // the references of decoded lines the characters they stand for; a
    // control character other than tab, LF, FF and CR (C0, DEL, C1), which a
    // page may not hold, becomes U+FFFD.
    void write_utf8(bool on) { utf8_ = on; }
    bool is_utf8() const { return utf8_; }
    // Writes the declaration of a UTF-8 page and its line end; nothing for a
    // Windows-1252 page.
    void write_charset_declaration();

    // Writes text in which each "\n" stands for a CR LF line end.
    void write(std::string_view text);
    // Writes Windows-1252 text (with references where the input has them).
    void write_bytes(std::string_view bytes)
    {
        if (utf8_) {
            // Text is mostly ASCII, which a UTF-8 page takes as it stands.
            if (plain_utf8_run(bytes) == bytes.size())
                write_plain(bytes);
            else
                write_as_utf8(bytes, references_);
            return;
        }
        if (references_) {
            write_with_references(bytes, [this](std::string_view piece) { write_plain(piece); });
            return;
        }
        write_plain(bytes);
    }
    // Writes a block of a copied file: as it stands in a Windows-1252 page,
    // as characters in a UTF-8 page (decoded: the block holds references).
    void write_copied(std::string_view bytes, bool decoded)
    {
        if (utf8_)
            write_as_utf8(bytes, decoded);
        else
            write_plain(bytes);
    }
    // Writes a file name in the page's encoding: a name that is valid UTF-8
    // is taken as UTF-8, any other as Windows-1252 text.
    void write_name(std::string_view name);
    // Writes pieces of text, one after the other, exactly as they stand.
    template <class... Pieces>
    void write_pieces(const Pieces&... pieces)
    {
        (write_bytes(std::string_view(pieces)), ...);
    }
    // Writes a line that holds no line end, and its CR LF.
    void write_line(std::string_view line) { write_pieces(line, "\r\n"); }
    // Writes count spaces (a margin, a tab); a few go over without a call.
    void write_spaces(std::size_t count)
    {
        constexpr std::string_view some_spaces = "                                ";
        if (count <= some_spaces.size())
            write_plain(some_spaces.substr(0, count));
        else
            write_run(' ', count);
    }
    // Writes text count times over (padding, empty cells), without holding the
    // whole run in memory.
    void write_repeated(std::string_view text, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) write_bytes(text);
    }

private:
    void write_plain(std::string_view bytes)
    {
        if (bytes.size() > room()) {
            write_through(bytes);
            return;
        }
        next_ = copy_bytes(next_, bytes);
    }
    std::size_t room() const { return static_cast<std::size_t>(end_ - next_); }
    void flush();
    void write_run(char c, std::size_t count);
    // Flushes the buffer, then takes bytes into it or, when they do not fit,
    // writes them straight to the file.
    void write_through(std::string_view bytes);
    // Writes Windows-1252 text in UTF-8; with references, those too. A
    // control character that a page may not hold becomes U+FFFD.
    void write_as_utf8(std::string_view bytes, bool with_references);

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    char* next_ = nullptr; // the first free byte of the buffer
    char* end_ = nullptr;  // the buffer's end
    bool failed_ = false;
    bool references_ = false;
    bool utf8_ = false;
};

// Writes "<html>" and "<head>" as a list or table page starts them, its title
// on the same line; in a UTF-8 page the declaration comes first, on a line of
// its own.
void write_head_start(OutputFile& out);

// Copies an opened text file to the output, its lines unchanged in a
// Windows-1252 page and as characters in a UTF-8 page; line ends are written
// as CR LF.
void copy_lines(OutputFile& out, InputFile& in);

// Ends a call whose file could not be read: closes the output, left
// incomplete, and leaves the read's error number in errno, where a caller
// finds it as it finds that of a failed write. Returns code.
int read_failure(int code, const InputFile& failed, OutputFile& out);

} // namespace velm62
