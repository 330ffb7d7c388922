// Checks made before a run writes anything: no output may be a file the run
// reads, no two inputs may share an output, and the header and footer files
// must be readable.
#pragma once

#include "system/file_identity.h"

#include <string>
#include <vector>

namespace velmora::cli {

// One page of a run, named as the user gave it: input "" for none, "-" for
// standard input; output "-" for standard output.
struct Job {
    std::string input;
    std::string output;
};

// A file the run reads besides its inputs, with what it is ("header file").
struct NamedFile {
    std::string role;
    std::string path; // "" when not used
};

// Why the run must not start.
struct Conflict {
    std::string line; // empty when the run may start
    // Standard error is one of the run's files: the line must not be
    // written there, nor anything else.
    bool on_standard_error = false;
};

// Why the run must not start: an output that is an input, header or footer
// of the run by any spelling (relative, "..", a symbolic or hard link), two
// jobs with one output, or a standard stream that is one of those files
// where reading and writing would meet (standard input as an output,
// standard output or error as a file read or an output). Standard error is
// looked at first.
Conflict conflict_in(const std::vector<Job>& jobs, const std::vector<NamedFile>& also_read,
                     const StreamFiles& streams = {});

// Why a named file cannot be read, as one line, or empty when it can.
std::string unreadable(const NamedFile& file);

} // namespace velmora::cli
