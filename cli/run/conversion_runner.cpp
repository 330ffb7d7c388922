/*
 * Carries a command from its parsed file options to its exit code. convert_each makes one job for
 * each input, run_jobs refuses conflicts and unreadable extra files before a job starts, and
 * work_in_order then has run_job handle each job, on several threads where that is possible.
 * run_job settles which file the input is read from and leaves the page to write_page. The exit
 * code is 0 when all pages were written, 1 after a failure and 2 for a conflict among the files.
 */
#include "run/conversion_runner.h"

#include "encoding/native_names.h"
#include "options/help_format.h"
#include "options/option_checks.h"
#include "outcomes/result_captions.h"
#include "run/failure_reasons.h"
#include "run/shown_text.h"
#include "run/temporary_folder.h"
#include "run/work_in_order.h"
#include "system/read_error.h"
#include "system/standard_streams.h"
#include "velm62.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

// Each job at once holds one temporary folder for its page.
static_assert(most_jobs_at_once <= static_cast<int>(most_temporary_folders));

bool uses_a_standard_stream(const Job& job) { return job.input == "-" || job.output == "-"; }

// A job's outcome line; that of a failure is a failure line.
void print_outcome(std::ostream& messages, const Job& job, const Outcome& outcome)
{
    // A job without an input, such as a page made from no file, shows its output name alone,
    // without the arrow.
    const std::string line =
        (job.input.empty() ? "" : shown_name(job.input) + " -> ") + shown_name(job.output) + ": " + outcome.sentence;
    messages << (outcome.succeeded ? line : failure_line(line)) << '\n';
}

Outcome run_job(const Job& job, const RunOptions& options, LeftoverFolders& leftovers, std::ostream& messages,
                const Conversion& convert)
{
    // Declared out here so that a copy of standard input lasts until the function returns: the
    // conversion reads it, and read_error may look at it afterwards.
    std::optional<TemporaryFolder> copy;
    std::string input = job.input;
    if (job.input == "-") {
        // An empty name means that standard input cannot be read directly in the way this
        // conversion needs, and it is copied into a temporary file first.
        input = direct_standard_input(options.reads_input_twice);
        if (input.empty()) {
            const std::string folder = temporary_files_folder();
            leftovers.remove_once_in(folder);
            copy.emplace(folder, "stdin");
            if (!copy->made()) return {false, with_reason(file_error_caption(VELM62_INPUT_NOT_OPENED), copy->error())};
            if (!copy_standard_input_to(copy->file()))
                return {false, with_reason(file_error_caption(VELM62_INPUT_NOT_OPENED), errno)};
            input = copy->file();
        }
    }
    // write_page chooses the file that is really written, so the conversion gets that name as page
    // and not job.output.
    Outcome outcome = write_page(job.output, options.force, leftovers, [&](const std::string& page) {
        return convert(job, {input, page, messages});
    });
    // The library says only that the input did not open; the system says why.
    if (outcome.input_failed) outcome.sentence = with_reason(outcome.sentence, read_error(input));
    return outcome;
}

} // namespace

void FileOptions::add_to(CLI::App& command, const std::string& inputs_help, bool inputs_required)
{
    // Kept for check() instead of being enforced by CLI11, because standard input may still fill
    // an empty list after parsing.
    inputs_required_ = inputs_required;
    command.add_option("INPUT", inputs, inputs_help + "; - reads standard input")
        ->check(file_name())
        ->group(option_group::input);
    CLI::Option* single = command
                              .add_option("-o,--output", output,
                                          "write the page to FILE (one input); - writes "
                                          "standard output")
                              ->check(file_name())
                              ->type_name("FILE")
                              ->group(option_group::output);
    CLI::Option* folder = command
                              .add_option("--out-dir", out_dir,
                                          "write the pages into the folder DIR (default: "
                                          "beside each input)")
                              ->check(file_name())
                              ->type_name("DIR")
                              ->group(option_group::output);
    // CLI11 refuses a command line that gives both, so output_for need not weigh one against the
    // other.
    single->excludes(folder);
    add_force_flag(command, force);
    // 0 passes the check and is kept as it is; jobs_at_once() turns it into a number of threads.
    command.add_option("-j,--jobs", jobs, "convert up to N files at once, 0 for one per processor core")
        ->transform(whole_number(0, most_jobs_at_once))
        ->type_name("N")
        ->capture_default_str()
        ->group(option_group::run);
}

void add_force_flag(CLI::App& command, bool& force)
{
    command.add_flag("-f,--force", force, "replace output files that exist")->group(option_group::output);
}

void FileOptions::read_standard_input_when_none_named()
{
    // At a terminal the list stays empty, so the command does not sit waiting for typed input;
    // check() then decides whether that is an error.
    if (inputs.empty() && !standard_input_is_terminal()) inputs.push_back("-");
}

void FileOptions::check() const
{
    if (inputs_required_ && inputs.empty()) throw CLI::RequiredError("INPUT");
    // output_for gives the same name for each input when output is set, so several inputs would
    // share one page.
    if (!output.empty() && inputs.size() > 1)
        throw CLI::ValidationError("--output", "takes one input file; use --out-dir for several");
    // output_for answers "-" for standard input without looking at out_dir, so the page would miss
    // the folder that was asked for.
    if (!out_dir.empty() && std::find(inputs.begin(), inputs.end(), "-") != inputs.end())
        throw CLI::ValidationError("--out-dir", "standard input (-) has no name for a page in a folder; use -o");
}

void FileOptions::check_when_parsed(CLI::App& command)
{
    // The callback holds this, so the object must stay alive and in place until the command has
    // been parsed. The order matters: check() has to see the "-" that the first call may add.
    command.callback([this] {
        read_standard_input_when_none_named();
        check();
    });
}

std::string FileOptions::output_for(const std::string& input) const
{
    if (!output.empty()) return output;
    if (input == "-") return "-";
    // "in/a.rtf" gives "in/a.htm"; with the folder "out", only the file name is kept and the
    // result is "out/a.htm".
    fs::path path = native_path(input).replace_extension(".htm");
    if (!out_dir.empty()) path = native_path(out_dir) / path.filename();
    return name_of(path);
}

int FileOptions::jobs_at_once() const
{
    if (jobs > 0) return jobs;
    // hardware_concurrency may return 0 when the number is unknown, which max turns into 1. A
    // machine with more cores than most_jobs_at_once is held to that limit, as a typed number is.
    const int cores = static_cast<int>(std::min<unsigned>(std::thread::hardware_concurrency(), most_jobs_at_once));
    return std::max(cores, 1);
}

int run_jobs(const std::vector<Job>& jobs, const std::vector<NamedFile>& also_read, const RunOptions& options,
             const Conversion& convert)
{
    const bool reads_standard_input =
        std::any_of(jobs.begin(), jobs.end(), [](const Job& job) { return job.input == "-"; });
    // Comes before any job, so that a conflict is found while the files are still untouched.
    if (const Conflict conflict = conflict_in(jobs, also_read, stream_files(reads_standard_input));
        !conflict.line.empty()) {
        // Standard error that is a file of the run gets nothing, this line neither.
        if (!conflict.on_standard_error) std::cerr << failure_line(conflict.line) << '\n';
        return 2;
    }
    // A header or footer that cannot be read would concern each page, so it is reported once here
    // and ends the run. An empty path is an option that was not given.
    for (const NamedFile& file : also_read) {
        if (file.path.empty()) continue;
        if (const std::string reason = unreadable(file); !reason.empty()) {
            std::cerr << failure_line(reason) << '\n';
            return 1;
        }
    }

    const bool page_to_standard_output =
        std::any_of(jobs.begin(), jobs.end(), [](const Job& job) { return job.output == "-"; });
    // A stream without a buffer discards what is written to it. Quiet silences the ordinary
    // messages this way, while failures still go to standard error.
    std::ostream no_messages(nullptr);
    // When a page goes to standard output, messages move to standard error so that they do not mix
    // with the page.
    std::ostream& messages = options.quiet ? no_messages : page_to_standard_output ? std::cerr : std::cout;
    // A single job on a standard stream makes the whole run sequential, the jobs on ordinary files
    // included.
    const bool one_at_a_time = std::any_of(jobs.begin(), jobs.end(), uses_a_standard_stream);
    // No more threads than jobs: 8 allowed at once with 3 jobs gives 3.
    const std::size_t threads =
        one_at_a_time ? 1 : std::min<std::size_t>(static_cast<std::size_t>(options.jobs_at_once), jobs.size());
    LeftoverFolders leftovers;
    // Atomic because jobs on different threads may clear it. It is never set back to true, so one
    // failure decides the exit code whatever finishes later.
    std::atomic<bool> all_written{true};
    work_in_order(jobs.size(), threads, messages, std::cerr,
                  [&](std::size_t index, std::ostream& lines, std::ostream& failures) {
                      // The job writes to the streams work_in_order hands it, not to messages or
                      // std::cerr directly, as other jobs may be running at the same time.
                      const Outcome outcome = run_job(jobs[index], options, leftovers, lines, convert);
                      print_outcome(outcome.succeeded ? lines : failures, jobs[index], outcome);
                      // A notice (a temporary folder kept) is a message of its own.
                      if (!outcome.notice.empty()) print_outcome(failures, jobs[index], {false, outcome.notice});
                      if (!outcome.succeeded) all_written = false;
                  });
    return all_written ? 0 : 1;
}

int convert_each(const FileOptions& files, const std::vector<NamedFile>& also_read, const Conversion& convert,
                 bool reads_input_twice)
{
    // A folder that is not there fails every page alike: it is said once.
    std::error_code error;
    // With an error argument is_directory does not throw; a path that is missing, is a plain file
    // or cannot be examined gives false and ends here.
    if (!files.out_dir.empty() && !fs::is_directory(native_path(files.out_dir), error)) {
        std::cerr << failure_line("Output folder does not exist: " + shown_name(files.out_dir)) << '\n';
        return 1;
    }
    std::vector<Job> jobs;
    // Jobs keep the order in which the inputs were named.
    for (const std::string& input : files.inputs) jobs.push_back({input, files.output_for(input)});
    return run_jobs(jobs, also_read, {files.force, files.jobs_at_once(), reads_input_twice, files.quiet}, convert);
}

} // namespace velmora::cli
