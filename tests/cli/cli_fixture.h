// The fixture of the velmora command's tests: velmora run as a user runs it,
// in a child process whose standard streams, temporary folder, locale and
// limits a test chooses, and the helpers more than one file of tests uses.
#pragma once

#include "table/table_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace velmora::test {

namespace fs = std::filesystem;

struct Outcome {
    int status; // the exit status, or 128 + the signal that ended the run
    std::string out;
    std::string err;
};

// How a run is started besides its arguments.
struct Start {
    std::string standard_input = "/dev/null";
    bool terminal_input = false;            // standard input is a terminal instead of the file
    rlim_t file_size_limit = RLIM_INFINITY; // bytes; a write past it fails as on a full disk
    int input_descriptor = -1;              // standard input instead of the file, such as a pipe
    int output_descriptor = -1;             // standard output instead of the log
    std::string standard_output;            // a file standard output appends to, instead of the log
    std::string standard_error;             // a file standard error appends to, instead of the log
    std::vector<int> closed;                // standard descriptors the run starts without
    std::vector<std::string> under;         // a program the run goes under (strace and its options)
    std::string locale = "C";               // LC_ALL: pages made from no file follow it
};

class Cli : public testing::Test {
protected:
    // Starts velmora with its standard output and error going to files, and
    // its temporary files (TMPDIR) in the folder scratch.
    pid_t start(const std::vector<std::string>& args, const Start& how = {});

    Outcome finish(pid_t child);

    Outcome velmora(const std::vector<std::string>& args, const Start& how = {}) { return finish(start(args, how)); }

    std::vector<std::string> files_in_dir() const;

    TempDir dir;
    TempDir logs;
    TempDir scratch;
};

// Every file under a folder, hidden ones too, with its bytes ("/" for a folder).
std::map<std::string, std::string> snapshot(const fs::path& folder);

// Opens a pipe for writing once the run reads it; -1 when it never does.
int writer_of(const std::string& pipe);

// Waits until a hidden temporary folder in the folder holds the named file.
bool temporary_file_appears(const fs::path& folder, const std::string& name);

// A saved design that exercises the writer: a span, own colours, a font,
// alignment, a percent width, a quote and a non-ASCII letter, with wrapper,
// centring and table colours on.
velmora::TableFile sample_table(const std::string& designed_for);

std::string expected_html(const velmora::TableFile& table);

// A big design for a page that passes the file size limit.
velmora::TableFile big_table();

// A pipe whose ends close when it goes.
class Pipe {
public:
    Pipe();
    ~Pipe()
    {
        close_reading();
        close_writing();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int reading() const { return ends_[0]; }
    int writing() const { return ends_[1]; }
    void close_reading() { close_end(0); }
    void close_writing() { close_end(1); }

private:
    void close_end(int end);
    int ends_[2];
};

bool write_all(int file, std::string_view bytes);

std::string read_all(int file);

} // namespace velmora::test
