#include "page_output.h"

#include "failure_reasons.h"
#include "files/durable_files.h"
#include "outcomes/result_captions.h"
#include "standard_streams.h"
#include "temporary_folder.h"
#include "velm62.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

// The failures of the page, with the system's reason, an error number.
Outcome not_opened(int error)
{
    return {false, with_reason(file_error_caption(VELM62_OUTPUT_NOT_OPENED), error), true};
}
Outcome not_written(int error) { return {false, with_reason("Could not write output file.", error), true}; }
Outcome skipped() { return {false, "Output file exists; skipped (use --force to replace it)."}; }

// Runs the conversion; a page that was created but failed could not be
// written to the end. The library gives no reason for a failed page: the
// error number its failing call left is the reason.
Outcome convert_into(const std::string& page, const PageConversion& convert)
{
    errno = 0;
    const Outcome outcome = convert(page);
    const int error = errno;
    if (outcome.succeeded || !outcome.output_failed) return outcome;
    std::error_code ignored;
    return fs::exists(page, ignored) ? not_written(error) : not_opened(error);
}

// A page nobody may write is read-only, also to a user who could override
// that.
bool read_only(const std::string& path, const struct stat& status)
{
    return ::access(path.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

const char* kind_of(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "a special file";
}

// The refusal of an output that exists and is not a regular file, followed
// through a symbolic link: a device, a FIFO, a socket or a folder is never
// replaced by a page.
std::optional<Outcome> refusal_of_special_file(const std::string& output)
{
    struct stat followed {};
    if (::stat(output.c_str(), &followed) != 0 || S_ISREG(followed.st_mode)) return std::nullopt;
    return Outcome{false,
                   file_error_caption(VELM62_OUTPUT_NOT_OPENED) + " It is " + kind_of(followed.st_mode) +
                       ", not a regular file.",
                   true};
}

// Gives the page the replaced file's owner and group where the process may
// (root may; another user may give it a group of its own), then its
// permissions and set-group-ID bit, which a change of owner clears. The
// set-user-ID bit is not kept: the page is no program of that user's.
bool keep_owner_and_mode(const std::string& page, const struct stat& replaced)
{
    // Where neither may be set, the page keeps the process's own.
    [[maybe_unused]] const bool kept = ::chown(page.c_str(), replaced.st_uid, replaced.st_gid) == 0 ||
                                       ::chown(page.c_str(), static_cast<uid_t>(-1), replaced.st_gid) == 0;
    return ::chmod(page.c_str(), replaced.st_mode & (S_ISGID | 0777)) == 0;
}

// Just before the page takes the output's place with force: what is there
// now, maybe not what the run began with, must still be a file that may be
// replaced, and the page takes its owner and mode.
std::optional<Outcome> refusal_to_replace(const std::string& page, const std::string& output)
{
    struct stat existing {};
    if (::lstat(output.c_str(), &existing) != 0) return std::nullopt;
    if (auto refusal = refusal_of_special_file(output)) return refusal;
    if (!S_ISREG(existing.st_mode)) return std::nullopt;  // a link, replaced itself
    if (read_only(output, existing)) return not_opened(EACCES);
    if (!keep_owner_and_mode(page, existing)) return not_written(errno);
    return std::nullopt;
}

Outcome write_to_standard_output(LeftoverFolders& leftovers, const PageConversion& convert)
{
    if (const std::string direct = direct_standard_output(); !direct.empty()) return convert_into(direct, convert);
    const std::string folder = temporary_files_folder();
    leftovers.remove_once_in(folder);
    const TemporaryFolder temporary(folder, "stdout");
    if (!temporary.made()) return not_opened(temporary.error());
    const Outcome outcome = convert_into(temporary.file(), convert);
    if (outcome.succeeded && !copy_to_standard_output(temporary.file())) return not_written(errno);
    return outcome;
}

} // namespace

Outcome write_page(const std::string& output, bool force, LeftoverFolders& leftovers, const PageConversion& convert)
{
    if (output == "-") return write_to_standard_output(leftovers, convert);

    const fs::path target(output);
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return not_opened(EISDIR);
    if (auto refusal = refusal_of_special_file(output)) return *refusal;
    struct stat existing {};
    const bool exists = ::lstat(output.c_str(), &existing) == 0;
    if (exists && !force) return skipped();
    if (exists && S_ISREG(existing.st_mode) && read_only(output, existing)) return not_opened(EACCES);

    const std::string folder = target.parent_path().string();
    leftovers.remove_once_in(folder);
    TemporaryFolder temporary(folder, name);
    if (!temporary.made()) return not_opened(temporary.error());
    const Outcome outcome = convert_into(temporary.file(), convert);
    if (!outcome.succeeded) return outcome;
    if (!sync_file(temporary.file())) return not_written(errno);
    if (force) {
        if (auto refusal = refusal_to_replace(temporary.file(), output)) return *refusal;
    }
    switch (temporary.move_file_to(output, force)) {
    case TemporaryFolder::Move::moved:
        break;
    case TemporaryFolder::Move::target_exists:
        return skipped();
    case TemporaryFolder::Move::failed:
        return not_opened(temporary.error());
    }
    sync_folder(folder);
    return outcome;
}

} // namespace velmora::cli
