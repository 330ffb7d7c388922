/*
 * Builds the three forms of the text table during compilation and hands them out by reference. One
 * function fills the classic form first, then overwrites the few entries in which the other forms
 * differ, so a change to a shared entry reaches all three. Callers go through text_table, whose
 * tables are constant and last as long as the program.
 */
#include "character_tables.h"

namespace velm62 {

namespace {

// Built by the compiler only, so no code for it reaches the program.
consteval TextTable make_text_table(TextTableForm form)
{
    // Entries start empty, and an entry left empty means that the byte passes unchanged.
    TextTable table;
    auto& t = table.bytes;
    t['&'] = "&amp;";
    t['<'] = "&lt;";
    t['>'] = "&gt;";
    t['"'] = "&quot;";
    t[0x80] = "&euro;";
    t[0x85] = "...";
    t[0x91] = "&#8216;";
    t[0x92] = "&#8217;";
    t[0x93] = "&#8220;";
    t[0x94] = "&#8221;";
    t[0x97] = "&#151;";
    t[0xA0] = "&nbsp;";
    t[0xA1] = "&iexcl;";
    t[0xA2] = "&cent;";
    t[0xA3] = "&pound;";
    t[0xA4] = "&curren;";
    t[0xA5] = "&yen;";
    t[0xA6] = "&brvbar;";
    t[0xA7] = "&sect;";
    t[0xA8] = "&uml;";
    t[0xA9] = "&copy;";
    t[0xAB] = "&laquo;";
    t[0xB0] = "&deg;";
    t[0xB8] = "&cedil;";
    t[0xBA] = "&deg;";
    t[0xBB] = "&raquo;";
    t[0xBF] = "&iquest;";

    constexpr std::array<std::string_view, 64> latin1_letters = {
        "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;", "&Auml;",   "&Aring;",  "&AElig;", "&Ccedil;",
        "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",   "&Igrave;", "&Iacute;", "&Icirc;", "&Iuml;",
        "&ETH;",    "&Ntilde;", "&Ograve;", "&Oacute;", "&Ocirc;",  "&Otilde;", "&Ouml;",  "&times;",
        "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",   "&Yacute;", "&THORN;", "&szlig;",
        "&agrave;", "&aacute;", "&acirc;",  "&atilde;", "&auml;",   "&aring;",  "&aelig;", "&ccedil;",
        "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;", "&iacute;", "&icirc;", "'",
        "&eth;",    "&ntilde;", "&ograve;", "&oacute;", "&ocirc;",  "&otilde;", "&ouml;",  "&divide;",
        "&oslash;", "&ugrave;", "&uacute;", "&ucirc;",  "&uuml;",   "&yacute;", "&thorn;", "&yuml;",
    };
    // The 64 names fill 0xC0 to 0xFF in code order, so position 47, the apostrophe, lands on 0xEF.
    for (std::size_t i = 0; i < latin1_letters.size(); ++i) t[0xC0 + i] = latin1_letters[i];
    // The order matters: entry() finds a marker's text by its distance from em_dash_marker.
    table.markers = {"&#151;", "<br>", "<p>", "<pre>", "</pre>", "<hr>"};

    // Must follow the loop above, which also writes 0xEF. The utf8 form takes these two entries as
    // well.
    if (form != TextTableForm::classic) {
        t[0xBA] = "&ordm;";
        t[0xEF] = "&iuml;";
    }
    if (form == TextTableForm::utf8) {
        // A UTF-8 page writes these bytes as the characters they stand for.
        t[0x85] = {};
        t[0x97] = {};
        table.markers[0] = "\x97";
    }
    // Comes last so that it sees the final entries: keeps[0x85] is false for classic but true for
    // utf8.
    for (std::size_t c = 0; c < t.size(); ++c) table.keeps[c] = t[c].empty();
    return table;
}

constexpr TextTable classic_table = make_text_table(TextTableForm::classic);
constexpr TextTable mended_table = make_text_table(TextTableForm::mended);
constexpr TextTable utf8_table = make_text_table(TextTableForm::utf8);

} // namespace

const TextTable& text_table(TextTableForm form)
{
    switch (form) {
    case TextTableForm::mended: return mended_table;
    case TextTableForm::utf8: return utf8_table;
    default: return classic_table;
    }
}

} // namespace velm62
