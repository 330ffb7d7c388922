/*
 * Rules a line out by its tags, then by the shape of its name and colon, before the name decides
 * between drop and show.
 */
#include "mail_header.h"

#include <array>

namespace velm62 {

MailHeaderKind mail_header_kind(std::string_view line)
{
    // Only a tag's tail is compared, so "</p>" rules a line out just as "<p>" does.
    constexpr std::array<std::string_view, 6> tag_ends = {"br>", "BR>", "p>", "P>", "pre>", "PRE>"};
    for (std::size_t gt = line.find('>'); gt != std::string_view::npos; gt = line.find('>', gt + 1))
        for (const std::string_view tag_end : tag_ends)
            if (line.substr(0, gt + 1).ends_with(tag_end)) return MailHeaderKind::neither;

    const std::size_t colon = line.find(':');
    // Testing the colon first keeps line[0] from being read on an empty line.
    if (colon == std::string_view::npos || line[0] < 'A' || line[0] > 'Z') return MailHeaderKind::neither;
    const std::string_view name = line.substr(0, colon);
    if (name.size() < 2 || name.find(' ') != std::string_view::npos) return MailHeaderKind::neither;
    if (colon + 1 == line.size() || (line[colon + 1] != ' ' && line[colon + 1] != '\t')) return MailHeaderKind::neither;

    if (name.find('-') != std::string_view::npos) return MailHeaderKind::drop;
    constexpr std::string_view shown_names = "DateSubjectFromTo";
    return shown_names.find(name) != std::string_view::npos ? MailHeaderKind::show : MailHeaderKind::neither;
}

} // namespace velm62
