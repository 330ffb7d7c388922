// The encodings a page is written in, one name for the library, core/, cli/
// and the desktop program, and which one a page made from no file gets (the
// HTML template, a blank list, the Table Creator's page): the character set
// of the user's locale.
#pragma once

namespace velmora {

enum class PageEncoding {
    windows1252,  // Windows-1252 bytes, with numeric character references
                  // for the characters it lacks
    utf8,         // UTF-8
    follow_input, // UTF-8 when a file the page is made from (the input, a
                  // header, a footer) was read as UTF-8 or UTF-16, else
                  // Windows-1252; a page made from no file is Windows-1252
};

// UTF-8 when the locale's character set (LC_ALL, LC_CTYPE or LANG, as the C
// library reads them; on Windows the ANSI code page) is UTF-8; Windows-1252
// otherwise, the C and POSIX locales and a locale the system does not know
// included.
PageEncoding locale_page_encoding();

} // namespace velmora
