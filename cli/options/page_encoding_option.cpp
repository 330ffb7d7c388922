#include "options/page_encoding_option.h"

#include "options/help_format.h"
#include "options/option_checks.h"

namespace velmora::cli {

void PageEncodingOption::add_to(CLI::App& command, bool made_from_files)
{
    const std::string automatic_rule = made_from_files ? "UTF-8 when a file the page is made from was read as UTF-8 "
                                                         "or UTF-16, else Windows-1252"
                                                       : "UTF-8 on a UTF-8 locale, else Windows-1252";
    command
        .add_option("--page-encoding", choice, "the encoding pages are written in; auto: " + automatic_rule)
        ->transform(one_of({{"auto", automatic}, {"utf-8", utf8}, {"windows-1252", windows1252}}))
        ->type_name("auto|utf-8|windows-1252")
        ->default_str("auto")
        ->group(option_group::output);
}

velm62::PageEncoding PageEncodingOption::of_converted_page() const
{
    switch (choice) {
    case utf8: return velm62::PageEncoding::utf8;
    case windows1252: return velm62::PageEncoding::windows1252;
    default: return velm62::PageEncoding::follow_input;
    }
}

velm62::PageEncoding PageEncodingOption::of_page_of_no_file() const
{
    if (choice == automatic && locale_page_charset() == PageCharset::utf8) return velm62::PageEncoding::utf8;
    return of_converted_page();
}

PageCharset PageEncodingOption::of_table_design() const
{
    switch (choice) {
    case utf8: return PageCharset::utf8;
    case windows1252: return PageCharset::windows1252;
    default: return locale_page_charset();
    }
}

} // namespace velmora::cli
