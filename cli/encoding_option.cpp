/*
 * Offers --encoding as words while storing the number of an InputEncoding, which value() casts
 * back.
 */
#include "encoding_option.h"

#include "help_format.h"
#include "option_checks.h"

namespace velmora::cli {

void EncodingOption::add_to(CLI::App& command)
{
    using velm62::InputEncoding;
    // transform swaps the word for its number before it is stored in the int. The default is named
    // separately so that help shows auto, not a number.
    command
        .add_option("--encoding", encoding,
                    "how input files are read: auto takes UTF-16 with a byte-order mark, valid UTF-8, and any "
                    "other file as Windows-1252")
        ->transform(one_of({{"auto", static_cast<int>(InputEncoding::automatic)},
                            {"utf-8", static_cast<int>(InputEncoding::utf8)},
                            {"windows-1252", static_cast<int>(InputEncoding::windows1252)}}))
        ->type_name("auto|utf-8|windows-1252")
        ->default_str("auto")
        ->group(option_group::input);
}

} // namespace velmora::cli
