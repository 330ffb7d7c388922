#include "character_tables.h"

namespace velm62 {

namespace {

// Built by the compiler only, so no code for it reaches the program.
consteval TextTable make_text_table(TextTableForm form)
{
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
        "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;", "&Auml;",   "&Aring;",  "&AElig;",  "&Ccedil;",
        "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",   "&Igrave;", "&Iacute;", "&Icirc;",  "&Iuml;",
        "&ETH;",    "&Ntilde;", "&Ograve;", "&Oacute;", "&Ocirc;",  "&Otilde;", "&Ouml;",   "&times;",
        "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",   "&Yacute;", "&THORN;",  "&szlig;",
        "&agrave;", "&aacute;", "&acirc;",  "&atilde;", "&auml;",   "&aring;",  "&aelig;",  "&ccedil;",
        "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;", "&iacute;", "&icirc;",  "'",
        "&eth;",    "&ntilde;", "&ograve;", "&oacute;", "&ocirc;",  "&otilde;", "&ouml;",   "&divide;",
        "&oslash;", "&ugrave;", "&uacute;", "&ucirc;",  "&uuml;",   "&yacute;", "&thorn;",  "&yuml;",
    };
    for (std::size_t i = 0; i < latin1_letters.size(); ++i) t[0xC0 + i] = latin1_letters[i];
    table.markers = {"&#151;", "<br>", "<p>", "<pre>", "</pre>", "<hr>"};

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

namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F; 0 where unassigned.
constexpr std::array<char16_t, 32> windows1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

int windows1252_byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    if (c < 0x100) return -1;
    for (std::size_t i = 0; i < windows1252_high.size(); ++i)
        if (windows1252_high[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

char32_t windows1252_character(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0) return byte;
    return windows1252_high[byte - 0x80] != 0 ? windows1252_high[byte - 0x80] : byte;
}

} // namespace velm62
