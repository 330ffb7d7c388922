/*
 * Declares --page-encoding and turns the parsed choice into a PageEncoding. Parsing leaves one of
 * the Choice numbers in choice; the three const methods agree on the two named encodings and
 * differ in what they make of automatic.
 */
#include "options/page_encoding_option.h"

#include "options/help_format.h"
#include "options/option_checks.h"

namespace velmora::cli {

void PageEncodingOption::add_to(CLI::App& command, bool made_from_files)
{
    const std::string automatic_rule = made_from_files ? "UTF-8 when a file the page is made from was read as UTF-8 "
                                                         "or UTF-16, else Windows-1252"
                                                       : "UTF-8 on a UTF-8 locale, else Windows-1252";
    // one_of rewrites the name as its enum number, "utf-8" as "1", which CLI11 can then store in
    // the int. The default string is for the help text; the real default is the initial value of
    // choice.
    command.add_option("--page-encoding", choice, "the encoding pages are written in; auto: " + automatic_rule)
        ->transform(one_of({{"auto", automatic}, {"utf-8", utf8}, {"windows-1252", windows1252}}))
        ->type_name("auto|utf-8|windows-1252")
        ->default_str("auto")
        ->group(option_group::output);
}

PageEncoding PageEncodingOption::of_converted_page() const
{
    switch (choice) {
    case utf8: return PageEncoding::utf8;
    case windows1252: return PageEncoding::windows1252;
    default: return PageEncoding::follow_input;
    }
}

PageEncoding PageEncodingOption::of_page_of_no_file() const
{
    // Settles auto here on a UTF-8 locale only; otherwise of_converted_page turns it into
    // follow_input.
    if (choice == automatic && locale_page_encoding() == PageEncoding::utf8) return PageEncoding::utf8;
    return of_converted_page();
}

PageEncoding PageEncodingOption::of_table_design() const
{
    switch (choice) {
    case utf8: return PageEncoding::utf8;
    case windows1252: return PageEncoding::windows1252;
    default: return locale_page_encoding();
    }
}

} // namespace velmora::cli
