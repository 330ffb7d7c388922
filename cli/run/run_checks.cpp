#include "run/run_checks.h"

#include "encoding/native_names.h"
#include "run/failure_reasons.h"
#include "run/shown_text.h"
#include "system/read_error.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

// The path with ".." and every symbolic link that exists resolved.
std::string resolved(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(native_path(path), error);
    const fs::path full = fs::weakly_canonical(absolute, error);
    return name_of(error ? absolute.lexically_normal() : full);
}

// What makes two names the same file: the same file on the disk (also by a
// hard link), or the same path once resolved. Each name is looked up once, so
// that a run of many files is checked in a time that grows with their number.
struct FileKeys {
    std::optional<FileIdentity> identity; // when the file exists
    std::string path;                     // "-": standard output; "": a stream, known by its identity only
};

FileKeys keys_of(const std::string& name)
{
    if (name == "-") return {std::nullopt, name};
    return {identity_of(name), resolved(name)};
}

// The positions of the names that share each key, in order.
class SameFiles {
public:
    void add(const FileKeys& keys, std::size_t position)
    {
        if (keys.identity) by_identity_[*keys.identity].push_back(position);
        if (!keys.path.empty()) by_path_[keys.path].push_back(position);
    }

    // The first position after `after` whose name has one of these keys.
    std::optional<std::size_t> first_after(const FileKeys& keys, std::optional<std::size_t> after = {}) const
    {
        std::optional<std::size_t> first;
        const auto look_in = [&](const std::vector<std::size_t>& positions) {
            const auto found = after ? std::upper_bound(positions.begin(), positions.end(), *after) : positions.begin();
            if (found != positions.end() && (!first || *found < *first)) first = *found;
        };
        if (keys.identity)
            if (const auto same = by_identity_.find(*keys.identity); same != by_identity_.end()) look_in(same->second);
        if (keys.path.empty()) return first;
        if (const auto same = by_path_.find(keys.path); same != by_path_.end()) look_in(same->second);
        return first;
    }

private:
    std::map<FileIdentity, std::vector<std::size_t>> by_identity_;
    std::map<std::string, std::vector<std::size_t>> by_path_;
};

std::string arrow(const Job& job)
{
    return job.input.empty() ? shown_name(job.output) : shown_name(job.input) + " -> " + shown_name(job.output);
}

} // namespace

Conflict conflict_in(const std::vector<Job>& jobs, const std::vector<NamedFile>& also_read, const StreamFiles& streams)
{
    // Every file read, inputs first, with the name it is shown by; "" names
    // no file, and "-" standard input, which counts when it is a file.
    std::vector<std::string> read;
    SameFiles read_files;
    const auto add_read = [&](const std::string& shown, const FileKeys& keys) {
        read_files.add(keys, read.size());
        read.push_back(shown);
    };
    for (const Job& job : jobs) {
        if (job.input == "-" && streams.input)
            add_read("standard input", {streams.input, ""});
        else if (!job.input.empty() && job.input != "-")
            add_read(job.input, keys_of(job.input));
    }
    for (const NamedFile& file : also_read)
        if (!file.path.empty()) add_read(file.path, keys_of(file.path));

    // A page for "-" goes to the file standard output is.
    std::vector<FileKeys> outputs;
    for (const Job& job : jobs) {
        outputs.push_back(keys_of(job.output));
        if (job.output == "-") outputs.back().identity = streams.output;
    }

    SameFiles written;
    for (std::size_t i = 0; i < jobs.size(); ++i) written.add(outputs[i], i);
    // The line of a stream that is a file read or an output, or empty.
    const auto stream_conflict = [&](const std::optional<FileIdentity>& identity, const std::string& name,
                                     const std::string& in_sentence) -> std::string {
        if (!identity) return {};
        const FileKeys keys{identity, ""};
        if (const auto source = read_files.first_after(keys))
            return name + " is one of the files read (" + shown_name(read[*source]) + "); nothing was written.";
        for (auto output = written.first_after(keys); output; output = written.first_after(keys, output))
            if (jobs[*output].output != "-")
                return arrow(jobs[*output]) + ": The output file is " + in_sentence + "; nothing was written.";
        return {};
    };

    if (std::string line = stream_conflict(streams.error, "Standard error", "standard error"); !line.empty())
        return {std::move(line), true};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (const auto source = read_files.first_after(outputs[i]))
            return {arrow(jobs[i]) + ": The output file is one of the files read (" + shown_name(read[*source]) +
                    "); nothing was written."};
    }
    if (std::string line = stream_conflict(streams.output, "Standard output", "standard output"); !line.empty())
        return {std::move(line)};

    // Two jobs with one output, standard output too: the first such pair.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (const auto second = written.first_after(outputs[i], i))
            return {shown_name(jobs[i].input) + " and " + shown_name(jobs[*second].input) +
                    " would both be written to " + shown_name(jobs[i].output) + "; nothing was written."};
    return {};
}

std::string unreadable(const NamedFile& file)
{
    const int error = read_error(file.path);
    if (error == 0) return {};
    return "Could not read the " + file.role + " " + shown_name(file.path) + ": " + system_reason(error) +
           "; nothing was written.";
}

} // namespace velmora::cli
