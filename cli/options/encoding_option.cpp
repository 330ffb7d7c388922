/*
 * Stores the --encoding choice as a number and settles, for one input path at a time, which
 * encoding to hand to the library. An explicit choice is returned as it is. Only auto can be
 * changed, and then by the locale and the kind of file.
 */
#include "options/encoding_option.h"

#include "encoding/native_names.h"
#include "encoding/page_encoding.h"
#include "options/help_format.h"
#include "options/option_checks.h"

#include <filesystem>

namespace velmora::cli {

void EncodingOption::add_to(CLI::App& command)
{
    using velm62::InputEncoding;
    command
        .add_option("--encoding", encoding,
                    "how input files are read: auto takes UTF-16 with a byte-order mark, valid UTF-8 (and a pipe "
                    "on a UTF-8 locale), and any other file as Windows-1252")
        ->transform(one_of({{"auto", static_cast<int>(InputEncoding::automatic)},
                            {"utf-8", static_cast<int>(InputEncoding::utf8)},
                            {"windows-1252", static_cast<int>(InputEncoding::windows1252)}}))
        ->type_name("auto|utf-8|windows-1252")
        ->default_str("auto")
        ->group(option_group::input);
}

velm62::InputEncoding EncodingOption::of_input(const std::string& path) const
{
    const auto chosen = static_cast<velm62::InputEncoding>(encoding);
    std::error_code error;
    // The cheap tests come first, so the file system is asked only for auto on a UTF-8 locale. The
    // error_code overload returns false for a path that is missing or cannot be examined, so such
    // a path counts as not regular and gives utf8 without an exception.
    if (chosen == velm62::InputEncoding::automatic && locale_page_encoding() == PageEncoding::utf8 &&
        !std::filesystem::is_regular_file(native_path(path), error))
        return velm62::InputEncoding::utf8;
    return chosen;
}

} // namespace velmora::cli
