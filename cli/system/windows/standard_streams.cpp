/*
 * Carries standard input and output through files named by the caller, as both direct_ functions
 * answer with an empty name. Each copy function opens its file in binary mode, switches the
 * standard stream to binary too, and hands both descriptors to copy_all(). The streams stay in
 * binary mode afterwards.
 */
#include "system/standard_streams.h"

#include "encoding/native_names.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <sys/stat.h>
#include <vector>
#include <windows.h>

namespace velmora::cli {

namespace {

// Copies in binary mode: no CR is added before a LF, none taken away, and
// a Ctrl+Z ends nothing.
bool copy_all(int from, int to)
{
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const int got = ::_read(from, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got == 0) return true;
        if (got < 0) return false;
        for (int done = 0; done < got;) {
            const int put = ::_write(to, buffer.data() + done, static_cast<unsigned>(got - done));
            // Zero counts as failure too: done would not advance and the loop would never end.
            if (put <= 0) return false;
            done += put;
        }
    }
}

} // namespace

std::string direct_standard_input(bool) { return {}; }

std::string direct_standard_output() { return {}; }

bool copy_standard_input_to(const std::string& path)
{
    const int file = ::_wopen(native_path(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _S_IREAD | _S_IWRITE);
    if (file < 0) return false;
    ::_setmode(_fileno(stdin), _O_BINARY);
    const bool copied = copy_all(_fileno(stdin), file);
    // _close() comes first so that the file is closed even when the copy failed.
    return ::_close(file) == 0 && copied;
}

bool copy_to_standard_output(const std::string& path)
{
    const int file = ::_wopen(native_path(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (file < 0) return false;
    // Text still in the stdio buffer must go out first, since copy_all() writes to the descriptor
    // beneath it.
    std::fflush(stdout);
    ::_setmode(_fileno(stdout), _O_BINARY);
    const bool copied = copy_all(file, _fileno(stdout));
    ::_close(file);
    return copied;
}

bool standard_input_is_terminal()
{
    DWORD mode = 0;
    // GetConsoleMode() succeeds only on a console handle, so a pipe or file gives false.
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

std::string temporary_files_folder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? "." : name_of(folder);
}

} // namespace velmora::cli
