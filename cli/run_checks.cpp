#include "run_checks.h"

#include "shown_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

// The path with ".." and every symbolic link that exists resolved.
std::string resolved(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path full = fs::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : full).string();
}

// What makes two names the same file: the same file on the disk (also by a
// hard link), or the same path once resolved. Each name is looked up once, so
// that a run of many files is checked in a time that grows with their number.
struct FileKeys {
    std::optional<std::pair<dev_t, ino_t>> identity;  // when the file exists
    std::string path;                                 // "-": a standard stream
};

FileKeys keys_of(const std::string& name)
{
    if (name == "-") return {std::nullopt, name};
    FileKeys keys{std::nullopt, resolved(name)};
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0) keys.identity = std::pair{status.st_dev, status.st_ino};
    return keys;
}

// The positions of the names that share each key, in order.
class SameFiles {
public:
    void add(const FileKeys& keys, std::size_t position)
    {
        if (keys.identity) by_identity_[*keys.identity].push_back(position);
        by_path_[keys.path].push_back(position);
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
        if (const auto same = by_path_.find(keys.path); same != by_path_.end()) look_in(same->second);
        return first;
    }

private:
    std::map<std::pair<dev_t, ino_t>, std::vector<std::size_t>> by_identity_;
    std::map<std::string, std::vector<std::size_t>> by_path_;
};

std::string arrow(const Job& job)
{
    return job.input.empty() ? shown_name(job.output) : shown_name(job.input) + " -> " + shown_name(job.output);
}

} // namespace

std::string conflict_in(const std::vector<Job>& jobs, const std::vector<NamedFile>& also_read)
{
    // Every file read, inputs first; "" and "-" name no file.
    std::vector<std::string> read;
    for (const Job& job : jobs) read.push_back(job.input);
    for (const NamedFile& file : also_read) read.push_back(file.path);
    SameFiles read_files;
    for (std::size_t i = 0; i < read.size(); ++i)
        if (!read[i].empty() && read[i] != "-") read_files.add(keys_of(read[i]), i);

    std::vector<FileKeys> outputs;
    for (const Job& job : jobs) outputs.push_back(keys_of(job.output));

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].output == "-") continue;
        if (const auto source = read_files.first_after(outputs[i]))
            return arrow(jobs[i]) + ": The output file is one of the files read (" + shown_name(read[*source]) +
                   "); nothing was written.";
    }

    // Two jobs with one output, standard output too: the first such pair.
    SameFiles written;
    for (std::size_t i = 0; i < jobs.size(); ++i) written.add(outputs[i], i);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (const auto second = written.first_after(outputs[i], i))
            return shown_name(jobs[i].input) + " and " + shown_name(jobs[*second].input) +
                   " would both be written to " + shown_name(jobs[i].output) + "; nothing was written.";
    return {};
}

std::string unreadable(const NamedFile& file)
{
    const int opened = ::open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int reason = opened < 0 ? errno : 0;
    struct stat status {};
    if (opened >= 0 && ::fstat(opened, &status) == 0 && S_ISDIR(status.st_mode)) reason = EISDIR;
    if (opened >= 0) ::close(opened);
    if (reason == 0) return {};
    return "Could not read the " + file.role + " " + shown_name(file.path) + ": " + std::strerror(reason) +
           "; nothing was written.";
}

} // namespace velmora::cli
