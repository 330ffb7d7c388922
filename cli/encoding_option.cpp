#include "encoding_option.h"

#include "native_names.h"
#include "option_checks.h"
#include "text/page_charset.h"

#include <filesystem>

namespace velmora::cli {

void EncodingOption::add_to(CLI::App& command)
{
    using velm62::InputEncoding;
    command
        .add_option("--encoding", encoding,
                    "How input files are read: auto reads a file with a UTF-16 byte-order mark as UTF-16, a valid "
                    "UTF-8 file holding a non-ASCII character as UTF-8 (a byte-order mark dropped), any other as "
                    "Windows-1252 (a pipe as UTF-8 on a UTF-8 locale); utf-8 reads UTF-8, taking bytes that are not "
                    "UTF-8 as Windows-1252; "
                    "windows-1252 reads every byte as it stands. A character Windows-1252 lacks is written as a "
                    "numeric character reference (&#345;)")
        ->transform(one_of({{"auto", static_cast<int>(InputEncoding::automatic)},
                            {"utf-8", static_cast<int>(InputEncoding::utf8)},
                            {"windows-1252", static_cast<int>(InputEncoding::windows1252)}}))
        ->type_name("NAME")
        ->default_str("auto");
}

velm62::InputEncoding EncodingOption::of_input(const std::string& path) const
{
    const auto chosen = static_cast<velm62::InputEncoding>(encoding);
    std::error_code error;
    if (chosen == velm62::InputEncoding::automatic && locale_page_charset() == PageCharset::utf8 &&
        !std::filesystem::is_regular_file(native_path(path), error))
        return velm62::InputEncoding::utf8;
    return chosen;
}

} // namespace velmora::cli
