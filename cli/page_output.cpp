#include "page_output.h"

#include "outcomes/result_captions.h"
#include "standard_streams.h"
#include "temporary_folder.h"
#include "velm62.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

Outcome not_opened() { return {false, file_error_caption(VELM62_OUTPUT_NOT_OPENED), true}; }
Outcome not_written() { return {false, "Could not write output file.", true}; }

// Runs the conversion; a page that was created but failed could not be
// written to the end.
Outcome convert_into(const std::string& page, const PageConversion& convert)
{
    const Outcome outcome = convert(page);
    std::error_code error;
    if (!outcome.succeeded && outcome.output_failed && fs::exists(page, error)) return not_written();
    return outcome;
}

// Whether the page's bytes are on the disk; a late write error shows here.
bool synced(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = ::fsync(file) == 0;
    ::close(file);
    return synced;
}

// A page nobody may write is read-only, also to a user who could override
// that.
bool read_only(const std::string& path, const struct stat& status)
{
    return ::access(path.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

Outcome write_to_standard_output(const PageConversion& convert)
{
    const TemporaryFolder temporary(temporary_files_folder(), "stdout");
    if (!temporary.made()) return not_opened();
    const Outcome outcome = convert_into(temporary.file(), convert);
    if (outcome.succeeded && !copy_to_standard_output(temporary.file())) return not_written();
    return outcome;
}

} // namespace

Outcome write_page(const std::string& output, bool force, const PageConversion& convert)
{
    if (output == "-") return write_to_standard_output(convert);

    const fs::path target(output);
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return not_opened();
    struct stat existing {};
    const bool exists = ::lstat(output.c_str(), &existing) == 0;
    if (exists && !force) return {false, "Output file exists; skipped (use --force to replace it)."};
    const bool replaces_a_file = exists && S_ISREG(existing.st_mode);
    if (replaces_a_file && read_only(output, existing)) return not_opened();

    TemporaryFolder temporary(target.parent_path().string(), name);
    if (!temporary.made()) return not_opened();
    const Outcome outcome = convert_into(temporary.file(), convert);
    if (!outcome.succeeded) return outcome;
    if (replaces_a_file && ::chmod(temporary.file().c_str(), existing.st_mode & 0777) != 0) return not_written();
    if (!synced(temporary.file())) return not_written();
    if (!temporary.move_file_to(output)) return not_opened();
    return outcome;
}

} // namespace velmora::cli
