// How the command-line front end runs its conversions: it checks the whole
// run before writing anything (exit status 2 for a run that would write over
// a file it reads or write one output twice, 1 for an unreadable header or
// footer), then writes each page completely or not at all and prints each
// file's outcome as one line, in the order of the files also when several
// are converted at once. The lines of pages written go to standard output,
// or to standard error when a page goes there, and are left out when quiet;
// the lines of failures, with the system's reason where it has one, go to
// standard error.
#pragma once

#include "run/page_output.h"
#include "run/run_checks.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

// The files one conversion works on.
struct ConversionFiles {
    std::string input;      // the file to read: the input, standard input's name, or a copy of it
    std::string page;       // the file to write, carrying the page's name
    std::ostream& messages; // where lines about the file go
};

// A conversion may run in several threads at once, each with its own files.
using Conversion = std::function<Outcome(const Job& job, const ConversionFiles& files)>;

// The most files converted at once: more gain nothing and could run out of
// open files.
inline constexpr int most_jobs_at_once = 64;

// Adds -f/--force, which lets pages replace files that exist.
void add_force_flag(CLI::App& command, bool& force);

// Input files and where their outputs go.
struct FileOptions {
    std::vector<std::string> inputs;
    std::string output;  // -o: one input only
    std::string out_dir; // else beside each input
    bool force = false;
    int jobs = 1;       // files converted at once; 0 for one per processor core
    bool quiet = false; // no lines for pages written

    // Adds INPUT..., -o/--output, --out-dir, --force and -j/--jobs to a command.
    void add_to(CLI::App& command, const std::string& inputs_help, bool inputs_required = true);

    // With no input named, standard input is the input unless it is a
    // terminal, as in a pipe.
    void read_standard_input_when_none_named();

    // Refuses a run without inputs where they are required, --output with
    // more than one input, and standard input with --out-dir.
    void check() const;

    // Has the command, once its options are read, take standard input when
    // no input is named and then check the files.
    void check_when_parsed(CLI::App& command);

    // The output for an input: --output when given; standard output for
    // standard input; else the input's name with its extension replaced by
    // ".htm", beside the input or in --out-dir.
    std::string output_for(const std::string& input) const;

    // --jobs, with 0 taken as the number of processor cores (at most
    // most_jobs_at_once).
    int jobs_at_once() const;

private:
    bool inputs_required_ = true;
};

// How a run goes, besides its jobs.
struct RunOptions {
    bool force = false;
    int jobs_at_once = 1;
    // The conversion goes back to the start of its input, which it cannot do
    // in a pipe.
    bool reads_input_twice = false;
    bool quiet = false; // no lines for pages written
};

// Runs the jobs, up to jobs_at_once of them at a time, and returns the exit
// status: 2 or 1 when the checks refuse the run, else 0 when every page was
// written and 1 when any was not. A run that reads standard input or writes
// standard output runs one job at a time.
int run_jobs(const std::vector<Job>& jobs, const std::vector<NamedFile>& also_read, const RunOptions& options,
             const Conversion& convert);

// run_jobs for every input of the file options, once --out-dir is found to
// be a folder (1 when it is not, before any file).
int convert_each(const FileOptions& files, const std::vector<NamedFile>& also_read, const Conversion& convert,
                 bool reads_input_twice = false);

} // namespace velmora::cli
