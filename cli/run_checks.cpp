#include "run_checks.h"

#include "shown_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

// The path with ".." and every symbolic link that exists resolved.
fs::path resolved(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path full = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : full;
}

// Whether two names reach one file; "-" (a standard stream) is no file.
bool same_file(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty() || a == "-" || b == "-") return false;
    std::error_code error;
    return fs::equivalent(a, b, error) || resolved(a) == resolved(b);
}

std::string arrow(const Job& job)
{
    return job.input.empty() ? shown_name(job.output) : shown_name(job.input) + " -> " + shown_name(job.output);
}

} // namespace

std::string conflict_in(const std::vector<Job>& jobs, const std::vector<NamedFile>& also_read)
{
    std::vector<std::string> read;
    for (const Job& job : jobs) read.push_back(job.input);
    for (const NamedFile& file : also_read) read.push_back(file.path);

    for (const Job& job : jobs)
        for (const std::string& source : read)
            if (same_file(job.output, source))
                return arrow(job) + ": The output file is one of the files read (" + shown_name(source) +
                       "); nothing was written.";

    for (auto first = jobs.begin(); first != jobs.end(); ++first)
        for (auto second = first + 1; second != jobs.end(); ++second)
            if (first->output == second->output || same_file(first->output, second->output))
                return shown_name(first->input) + " and " + shown_name(second->input) + " would both be written to " +
                       shown_name(first->output) + "; nothing was written.";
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
