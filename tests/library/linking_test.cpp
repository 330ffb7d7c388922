// Where web addresses end and how web and e-mail addresses become links.
#include "linking.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The second argument, 7, is the length of the scheme with its slashes, where the search starts;
// the result is the index just past the address. A comma ends an address before a space (10) but
// not before a letter (12). The entities for angle brackets and quotes end it, while the one for
// an ampersand belongs to it: 7 + 3 + 5 + 1 gives 16.
TEST(UrlEnd, StopsAtTheFirstEndingCharacterOrText)
{
    for (const auto& [line, end] : std::vector<std::pair<std::string, std::size_t>>{
             {"http://a.b/c", 12},
             {"http://a.b, next", 10},
             {"http://a.b,c", 12},
             {"http://a.b\"", 10},
             {"http://a.b(c)", 10},
             {"http://a.b]", 10},
             {"http://a.b}", 10},
             {"http://a.b<", 10},
             {"http://a.b&gt;", 10},
             {"http://a.b&lt;", 10},
             {"http://a.b&quot;", 10},
             {"http://a.b&amp;c", 16},
         }) {
        EXPECT_EQ(velm62::url_end<char>(line, 7), end) << line;
    }
    // In wide text the break marker ends an address by itself, even with a letter right behind it.
    const std::u16string wide = u"http://a.b" + std::u16string(1, velm62::break_marker) + u"c";
    EXPECT_EQ(velm62::url_end<char16_t>(wide, 7), 10u);
}

TEST(InFirstWebAddress, OnlyTheFirstHttpAddressCounts)
{
    // The first address covers indexes 4 to 13 and the second begins at 19. So 4 and 13 are the
    // inclusive edges, and 20 lies inside an address that does not count.
    const std::string line = "see http://a.b and http://c.d";
    EXPECT_FALSE(velm62::in_first_web_address(line, 3));
    EXPECT_TRUE(velm62::in_first_web_address(line, 4));
    EXPECT_TRUE(velm62::in_first_web_address(line, 13));
    EXPECT_FALSE(velm62::in_first_web_address(line, 14));
    EXPECT_FALSE(velm62::in_first_web_address(line, 20));
    EXPECT_FALSE(velm62::in_first_web_address("https://a.b", 3));
    EXPECT_FALSE(velm62::in_first_web_address("www.a.b", 3));
}

// Used by all three linking tests: the line before and after, compared as a whole, so that text
// around a link is checked too.
struct LinkCase {
    std::string line;
    std::string linked;
};

TEST(LinkWebAddresses, Cases)
{
    // With the seven characters of the scheme this makes an address of exactly 160 characters, the
    // longest that is linked. One more letter leaves it plain, and the www address after it stays
    // plain as well.
    const std::string x153(153, 'x');
    // Without a mode, the kinds are not treated alike in a mixed line: where an https address
    // comes before an ftp one, only the ftp address is linked. A www address gets the scheme in
    // its href but not in its shown text, and a final full stop stays outside the link.
    for (const auto& [line, linked] : std::vector<LinkCase>{
             {"no address here", "no address here"},
             {"ftp://f.org/x.", "<a href=\"ftp://f.org/x\">ftp://f.org/x</a>."},
             {"https://s.org", "<a href=\"https://s.org\">https://s.org</a>"},
             {"https://s.org then ftp://f.org", "https://s.org then <a href=\"ftp://f.org\">ftp://f.org</a>"},
             {"http://a.org http://b.org",
              "<a href=\"http://a.org\">http://a.org</a> <a href=\"http://b.org\">http://b.org</a>"},
             {"www.a.org and www.b.org", "<a href=\"http://www.a.org\">www.a.org</a> and "
                                         "<a href=\"http://www.b.org\">www.b.org</a>"},
             {"http://" + x153 + " www.b.org",
              "<a href=\"http://" + x153 + "\">http://" + x153 + "</a> <a href=\"http://www.b.org\">www.b.org</a>"},
             {"http://" + x153 + "y www.b.org", "http://" + x153 + "y www.b.org"},
         }) {
        // The functions change the string in place, so they work on a copy and the original line
        // is still there for the message.
        std::string s = line;
        velm62::link_web_addresses(s);
        EXPECT_EQ(s, linked) << line;
    }
}

// The mended linking takes a line escaped throughout: every address of every
// kind in the order of the line, its href and text as they stand.
TEST(LinkWebAddressesInOrder, Cases)
{
    // 7 for the scheme, 143 letters and ten entities make 160 shown characters, although the
    // string holds 200. Counting raw characters would refuse this address.
    const std::string x143(143, 'x');
    const std::string amps = "&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;"; // ten shown characters
    // Unlike the default mode, https, http, www and ftp addresses are linked side by side in one
    // line. An http address whose host starts with www becomes one link, not a second one inside
    // the first.
    for (const auto& [line, linked] : std::vector<LinkCase>{
             {"http://ex.com/p?q=1&amp;r=2 x",
              "<a href=\"http://ex.com/p?q=1&amp;r=2\">http://ex.com/p?q=1&amp;r=2</a> x"},
             {"https://ex.com/p?q=1&amp;r=2 y",
              "<a href=\"https://ex.com/p?q=1&amp;r=2\">https://ex.com/p?q=1&amp;r=2</a> y"},
             {"www.ex.com/p?q=1&amp;r=2 w",
              "<a href=\"http://www.ex.com/p?q=1&amp;r=2\">www.ex.com/p?q=1&amp;r=2</a> w"},
             {"ftp://ex.com/a&amp;b.", "<a href=\"ftp://ex.com/a&amp;b\">ftp://ex.com/a&amp;b</a>."},
             {"see https://a.com/x and http://b.com/y",
              "see <a href=\"https://a.com/x\">https://a.com/x</a> and <a href=\"http://b.com/y\">http://b.com/y</a>"},
             {"see www.c.com and ftp://d.com/z",
              "see <a href=\"http://www.c.com\">www.c.com</a> and <a href=\"ftp://d.com/z\">ftp://d.com/z</a>"},
             {"http://www.a.org", "<a href=\"http://www.a.org\">http://www.a.org</a>"},
             {"&lt;https://a.org&gt;", "&lt;<a href=\"https://a.org\">https://a.org</a>&gt;"},
             // An entity counts as one character of the 160.
             {"http://" + x143 + amps + " www.b.org", "<a href=\"http://" + x143 + amps + "\">http://" + x143 + amps +
                                                          "</a> <a href=\"http://www.b.org\">www.b.org</a>"},
             {"http://" + x143 + amps + "y www.b.org", "http://" + x143 + amps + "y www.b.org"},
         }) {
        std::string s = line;
        velm62::link_web_addresses(s, velm62::Linking::in_order);
        EXPECT_EQ(s, linked) << line;
    }
}

TEST(LinkEmailAddress, Cases)
{
    // With the nine characters from the at sign on, 150 letters give an address of 159 characters,
    // which is linked. The two extra letters make 161, which is not.
    const std::string local(150, 'n');
    // The name part begins after a space, a colon or an entity. The host needs exactly one inner
    // full stop with text before it: none, two, or one straight after the at sign leaves the
    // address plain, while a closing full stop is left outside the link. In the line with two
    // addresses only the first is linked.
    for (const auto& [line, linked] : std::vector<LinkCase>{
             {"mail me@host.org now", "mail <a href=\"mailto:me@host.org\">me@host.org</a> now"},
             {"to:me@host.org", "to:<a href=\"mailto:me@host.org\">me@host.org</a>"},
             {"&lt;me@host.org&gt;", "&lt;<a href=\"mailto:me@host.org\">me@host.org</a>&gt;"},
             {"me@host.org<br>", "<a href=\"mailto:me@host.org\">me@host.org</a><br>"},
             {"@host.org", "@host.org"},
             {"me@", "me@"},
             {"me@host", "me@host"},
             {"me@host.org.", "<a href=\"mailto:me@host.org\">me@host.org</a>."},
             {"me@a.b.c", "me@a.b.c"},
             {"me@.org", "me@.org"},
             {"me@h.org a@b.c", "<a href=\"mailto:me@h.org\">me@h.org</a> a@b.c"},
             {local + "@host.org", "<a href=\"mailto:" + local + "@host.org\">" + local + "@host.org</a>"},
             {local + "xx@host.org", local + "xx@host.org"},
         }) {
        std::string s = line;
        velm62::link_email_address(s);
        EXPECT_EQ(s, linked) << line;
    }
}

} // namespace
