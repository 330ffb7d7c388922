#include "run/page_output.h"

#include "encoding/native_names.h"
#include "files/durable_files.h"
#include "outcomes/result_captions.h"
#include "run/failure_reasons.h"
#include "run/shown_text.h"
#include "run/temporary_folder.h"
#include "system/existing_output.h"
#include "system/standard_streams.h"
#include "velm62.h"

#include <cerrno>
#include <filesystem>
#include <optional>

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
// written to the end. The library gives no reason for a failed page or a
// failed read: the error number its failing call left is the reason.
Outcome convert_into(const std::string& page, const PageConversion& convert)
{
    errno = 0;
    const Outcome outcome = convert(page);
    const int error = errno;
    if (outcome.read_failed) return {false, with_reason(outcome.sentence, error)};
    if (outcome.succeeded || !outcome.output_failed) return outcome;
    std::error_code ignored;
    return fs::exists(native_path(page), ignored) ? not_written(error) : not_opened(error);
}

// The refusal of an output that exists and is not a regular file, followed
// through a symbolic link: a device, a FIFO, a socket or a folder is never
// replaced by a page.
std::optional<Outcome> refusal_of_special_file(const std::string& output)
{
    const std::optional<std::string> kind = special_file_kind(output);
    if (!kind) return std::nullopt;
    return Outcome{false, file_error_caption(VELM62_OUTPUT_NOT_OPENED) + " It is " + *kind + ", not a regular file.",
                   true};
}

// Just before the page takes the output's place with force: what is there
// now, maybe not what the run began with, must still be a file that may be
// replaced, and the page takes its owner and mode. A symbolic link is
// replaced itself.
std::optional<Outcome> refusal_to_replace(const std::string& page, const std::string& output)
{
    if (!output_exists(output)) return std::nullopt;
    if (auto refusal = refusal_of_special_file(output)) return refusal;
    if (const int error = read_only_error(output); error != 0) return not_opened(error);
    if (const int error = keep_owner_and_mode(page, output); error != 0) return not_written(error);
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

Outcome library_outcome(bool made_page, const std::string& sentence, int code)
{
    const bool read_failed =
        code == VELM62_INPUT_NOT_READ || code == VELM62_HEADER_NOT_READ || code == VELM62_FOOTER_NOT_READ;
    return {made_page, sentence, code == VELM62_OUTPUT_NOT_OPENED, code == VELM62_INPUT_NOT_OPENED, read_failed};
}

Outcome write_page(const std::string& output, bool force, LeftoverFolders& leftovers, const PageConversion& convert)
{
    if (output == "-") return write_to_standard_output(leftovers, convert);
    // A device or a FIFO takes the page as standard output does: it is never
    // replaced, so no temporary file stands for it.
    if (is_written_in_place(output)) return convert_into(output, convert);

    const fs::path target = native_path(output);
    const std::string name = name_of(target.filename());
    if (name.empty() || name == "." || name == "..") return not_opened(EISDIR);
    if (auto refusal = refusal_of_special_file(output)) return *refusal;
    const bool exists = output_exists(output);
    if (exists && !force) return skipped();
    if (const int error = exists ? read_only_error(output) : 0; error != 0) return not_opened(error);

    const std::string folder = name_of(target.parent_path());
    leftovers.remove_once_in(folder);
    TemporaryFolder temporary(folder, name);
    if (!temporary.made()) return not_opened(temporary.error());
    const Outcome outcome = convert_into(temporary.file(), convert);
    if (!outcome.succeeded) return outcome;
    if (!sync_file(native_path(temporary.file()))) return not_written(errno);
    if (force) {
        if (auto refusal = refusal_to_replace(temporary.file(), output)) return *refusal;
    }
    switch (temporary.move_file_to(output, force)) {
    case TemporaryFolder::Move::moved: break;
    case TemporaryFolder::Move::target_exists: return skipped();
    case TemporaryFolder::Move::failed: return not_written(temporary.error());
    }
    // The page is in place from here on, whatever follows.
    Outcome written = sync_folder(native_path(folder)) ? outcome : not_written(errno);
    if (const std::string& kept = temporary.kept_folder(); !kept.empty())
        written.notice = with_reason("The page was written, but its temporary folder " + shown_name(kept) +
                                         " could not be removed; you may delete it.",
                                     temporary.error());
    return written;
}

} // namespace velmora::cli
