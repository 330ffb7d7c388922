#include "encoding/page_encoding.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <clocale>
#  include <cstring>

#  include <langinfo.h>
#  include <locale.h>
#endif

namespace velmora {

PageEncoding locale_page_encoding()
{
#if defined(_WIN32)
    // Windows keeps the character set in the process's ANSI code page.
    return GetACP() == CP_UTF8 ? PageEncoding::utf8 : PageEncoding::windows1252;
#else
    // The environment's locale, read without changing the program's own.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return PageEncoding::windows1252;
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8 ? PageEncoding::utf8 : PageEncoding::windows1252;
#endif
}

} // namespace velmora
