// E-mail header lines in a text file: which are shown and which are dropped.
#pragma once

#include <string_view>

namespace velm62 {

enum class MailHeaderKind { neither, show, drop };

// A header line is "Name: value" (or a tab after the colon) with a name of
// two or more characters that starts with a capital letter and holds no
// space. Names with a "-" (X-Mailer, Content-Type) are dropped; Date,
// Subject, From and To are shown. Lines that hold tags are never headers.
MailHeaderKind mail_header_kind(std::string_view line);

} // namespace velm62
