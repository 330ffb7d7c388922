/*
 * Writes converted pages so that a failed conversion leaves an existing output as it was.
 * convert_each works out the output name of each input and passes both to convert_one, which first
 * asks refusal_to_write and then lets write_through_temporary run the conversion. The conversion
 * sees only the temporary path; the final name is touched by the rename alone. Failures travel
 * back as an Outcome and a bool, and end as an exit status.
 */
#include "conversion_runner.h"

#include "result_captions.h"

#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::cli {

namespace {

void print_outcome(const std::string& input, const std::string& output, const std::string& sentence)
{
    if (!input.empty()) std::cout << input << " -> ";
    std::cout << output << ": " << sentence << '\n';
}

// Why an output must not be written, or empty when it may be.
std::string refusal_to_write(const std::string& output, const std::vector<std::string>& sources, bool force)
{
    // The error_code overloads matter: an output that does not exist yet makes equivalent return
    // false instead of throwing. Files are compared by identity, so a link or another spelling of
    // a source's path is caught too, and this comes before the force test so that --force cannot
    // override it.
    std::error_code error;
    for (const std::string& source : sources)
        if (!source.empty() && fs::equivalent(source, output, error))
            return "The output file is one of the files read; it is not replaced.";
    if (!force && fs::exists(output, error)) return "Output file exists; skipped (use --force to replace it).";
    return {};
}

// The umask can be read only by setting it, so it is set to 0 and put back at once. With a umask
// of 022 the page gets 0666 & ~022, which is 0644.
Outcome write_through_temporary(const std::string& output, const Conversion& convert)
{
    const Outcome not_opened{false, file_error_caption(-2)};
    const fs::path target(output);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The temporary lies in the output's own folder because a rename cannot cross file systems.
    // For "out/a.htm" the pattern is "out/.a.htm.velmora-XXXXXX", and mkstemp replaces the six X's
    // in this string.
    std::string temporary = (folder / ("." + target.filename().string() + ".velmora-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return not_opened;
    // mkstemp makes the file private; a page gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);

    // The descriptor is already closed; the conversion opens the file again by its name.
    Outcome outcome = convert(temporary);
    std::error_code error;
    if (outcome.succeeded) {
        fs::rename(temporary, target, error);
        if (error) outcome = not_opened;
    }
    // A failed rename has turned the outcome into a failure, so this also removes a finished page
    // that could not be moved. An error here is ignored, and the sentence keeps the first cause.
    if (!outcome.succeeded) fs::remove(temporary, error);
    return outcome;
}

} // namespace

void FileOptions::add_to(CLI::App& command, const std::string& inputs_help, bool inputs_required)
{
    CLI::Option* input_option = command.add_option("INPUT", inputs, inputs_help);
    if (inputs_required) input_option->required();
    CLI::Option* single = command.add_option("-o,--output", output, "Output file (for one input)");
    CLI::Option* folder = command.add_option("--out-dir", out_dir, "Folder for the output files");
    single->excludes(folder);
    command.add_flag("-f,--force", force, "Replace output files that exist");
}

void FileOptions::check() const
{
    if (!output.empty() && inputs.size() > 1)
        throw CLI::ValidationError("--output", "takes one input file; use --out-dir for several");
}

std::string FileOptions::output_for(const std::string& input) const
{
    if (!output.empty()) return output;
    // "notes/a.txt" becomes "notes/a.htm", or "out/a.htm" with --out-dir out, which drops the
    // input's folder. Only the last extension is replaced: "a.tar.gz" gives "a.tar.htm".
    fs::path path = fs::path(input).replace_extension(".htm");
    if (!out_dir.empty()) path = fs::path(out_dir) / path.filename();
    return path.string();
}

bool convert_one(const std::string& input, const std::string& output, const std::vector<std::string>& also_read,
                 bool force, const Conversion& convert)
{
    std::vector<std::string> sources = also_read;
    sources.push_back(input);
    const std::string refusal = refusal_to_write(output, sources, force);
    if (!refusal.empty()) {
        print_outcome(input, output, refusal);
        return false;
    }
    const Outcome outcome = write_through_temporary(output, convert);
    print_outcome(input, output, outcome.sentence);
    return outcome.succeeded;
}

int convert_each(const FileOptions& files, const std::vector<std::string>& also_read,
                 const std::function<Outcome(const std::string& input, const std::string& output,
                                             const std::string& temporary)>& convert)
{
    // One failure fixes the status at 1, but the remaining inputs are still converted. With no
    // inputs the status is 0.
    int status = 0;
    for (const std::string& input : files.inputs) {
        const std::string output = files.output_for(input);
        const bool written = convert_one(input, output, also_read, files.force, [&](const std::string& temporary) {
            return convert(input, output, temporary);
        });
        if (!written) status = 1;
    }
    return status;
}

} // namespace velmora::cli
