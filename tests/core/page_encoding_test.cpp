// A page made from no file follows the character set of the user's locale.
#include "encoding/page_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using velmora::PageEncoding;

// Sets LC_ALL for one test and puts it back.
class LocaleOfTest {
public:
    explicit LocaleOfTest(const char* locale)
    {
        if (const char* before = std::getenv("LC_ALL")) before_ = before;
        setenv("LC_ALL", locale, 1);
    }
    ~LocaleOfTest()
    {
        if (before_.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", before_.c_str(), 1);
    }

private:
    std::string before_;
};

TEST(LocalePageEncoding, FollowsTheLocale)
{
    for (const auto& [locale, encoding] : std::vector<std::pair<const char*, PageEncoding>>{
             {"C", PageEncoding::windows1252},
             {"POSIX", PageEncoding::windows1252},
             {"C.UTF-8", PageEncoding::utf8},
             {"xx_NOWHERE.UTF-8", PageEncoding::windows1252},
         }) {
        const LocaleOfTest of(locale);
        EXPECT_EQ(velmora::locale_page_encoding(), encoding) << locale;
    }
}

} // namespace
