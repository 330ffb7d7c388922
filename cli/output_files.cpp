/*
 * Chooses the name of an output, tells whether it may be written, and writes it by way of a
 * temporary file that is renamed over the target once the conversion returns 0.
 */
#include "output_files.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {
constexpr int output_not_opened = -2;
}

std::string output_path_for(const std::string& input, const std::string& output_file, const std::string& out_dir)
{
    if (!output_file.empty()) return output_file;
    // Only the last extension is replaced: "in/a.b.rtf" becomes "in/a.b.htm", or "out/a.b.htm"
    // with the folder "out".
    fs::path output = fs::path(input).replace_extension(".htm");
    if (!out_dir.empty()) output = fs::path(out_dir) / output.filename();
    return output.string();
}

std::string refusal_to_write(const std::string& output, const std::vector<std::string>& sources, bool force)
{
    std::error_code error;
    // Runs before force is considered, so force cannot replace a source. equivalent compares the
    // files themselves, not their names, and so sees through links; with an error argument it
    // returns false for a missing output instead of throwing.
    for (const std::string& source : sources)
        if (!source.empty() && fs::equivalent(source, output, error))
            return "The output file is one of the files read; it is not replaced.";
    if (!force && fs::exists(output, error)) return "Output file exists; skipped (use --force to replace it).";
    return {};
}

int write_through_temporary(const std::string& output, const std::function<int(const std::string&)>& convert)
{
    const fs::path target(output);
    // The temporary file shares the target's folder, so that the rename stays within one file
    // system.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".velmora-XXXXXX")).string();
    // mkstemp writes the name it chose over the X's, so temporary names the real file from here
    // on.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return output_not_opened;
    // mkstemp makes the file private; a page gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);

    int code = convert(temporary);
    std::error_code error;
    if (code == 0) {
        fs::rename(temporary, target, error);
        if (error) code = output_not_opened;
    }
    // Also reached when the rename failed, so neither failure leaves the temporary file behind on
    // purpose; an error in removing it does not change the code returned.
    if (code != 0) fs::remove(temporary, error);
    return code;
}

} // namespace velmora::cli
