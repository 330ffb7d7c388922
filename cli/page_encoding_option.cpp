/*
 * Declares --page-encoding with its full help text and translates the parsed number for its users:
 * a velm62::PageEncoding for pages the library writes, a PageCharset for a table design. The
 * methods treat the named encodings alike and differ in how they resolve automatic.
 */
#include "page_encoding_option.h"

#include "option_checks.h"

namespace velmora::cli {

void PageEncodingOption::add_to(CLI::App& command, bool made_from_files)
{
    const std::string automatic_rule =
        made_from_files ? "auto writes UTF-8 when a file the page is made from (the input, a header, a footer) is read "
                          "as UTF-8 or UTF-16, else Windows-1252 as always"
                        : "auto follows the locale (LC_ALL, LC_CTYPE, LANG): UTF-8 on a UTF-8 locale, else "
                          "Windows-1252 as always";
    // The transform replaces the name by its enum number before CLI11 converts it for choice, so
    // "windows-1252" is stored as 2.
    command
        .add_option("--page-encoding", choice,
                    "Which encoding a page is written in: " + automatic_rule +
                        "; utf-8 always UTF-8; windows-1252 always Windows-1252, a character it lacks as a numeric "
                        "character reference (&#345;). A UTF-8 page with a head declares it there")
        ->transform(one_of({{"auto", automatic}, {"utf-8", utf8}, {"windows-1252", windows1252}}))
        ->type_name("NAME")
        ->default_str("auto");
}

velm62::PageEncoding PageEncodingOption::of_converted_page() const
{
    switch (choice) {
    case utf8: return velm62::PageEncoding::utf8;
    case windows1252: return velm62::PageEncoding::windows1252;
    // automatic ends up here, and the decision is passed on as follow_input.
    default: return velm62::PageEncoding::follow_input;
    }
}

velm62::PageEncoding PageEncodingOption::of_page_of_no_file() const
{
    // The locale counts only for auto: an explicit windows-1252 stays so on a UTF-8 locale. Auto
    // on another locale becomes follow_input through of_converted_page.
    if (choice == automatic && locale_page_charset() == PageCharset::utf8) return velm62::PageEncoding::utf8;
    return of_converted_page();
}

PageCharset PageEncodingOption::of_table_design() const
{
    switch (choice) {
    case utf8: return PageCharset::utf8;
    case windows1252: return PageCharset::windows1252;
    // Here auto has to be a definite charset at once, since PageCharset is asked of the locale and
    // no input is followed.
    default: return locale_page_charset();
    }
}

} // namespace velmora::cli
