#include "text/page_charset.h"

#include <clocale>
#include <cstring>

#include <langinfo.h>
#include <locale.h>

namespace velmora {

PageCharset locale_page_charset()
{
    // The environment's locale, read without changing the program's own.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return PageCharset::windows1252;
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8 ? PageCharset::utf8 : PageCharset::windows1252;
}

} // namespace velmora
