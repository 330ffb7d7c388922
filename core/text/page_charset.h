// The two encodings a page is written in, and which one a page made from no
// file gets (the HTML template, the Table Creator's page): the character set
// of the user's locale.
#pragma once

namespace velmora {

enum class PageCharset { windows1252, utf8 };

// UTF-8 when the locale's character set (LC_ALL, LC_CTYPE or LANG, as the C
// library reads them; on Windows the ANSI code page) is UTF-8; Windows-1252
// otherwise, the C and POSIX locales and a locale the system does not know
// included.
PageCharset locale_page_charset();

} // namespace velmora
