// The standard beginning and end of a page written by txt2h, as the tests
// expect them byte for byte.
#pragma once

#include "temp_dir.h"

#include <string>

namespace velmora::test {

inline std::string standard_head(const std::string& title, const std::string& background = "#E0FFFF",
                                 const std::string& text = "#000000")
{
    return crlf("\n<html>\n<head>\n<title>" + title +
                "</title>\n<meta name=\"DESCRIPTION\" content=\"\">\n<meta name=\"KEYWORDS\" content=\"\">"
                "\n</head>\n\n<body bgcolor=\"" +
                background + "\" text=\"" + text +
                "\" link=\"#0000FF\" alink=\"#FF00FF\" vlink=\"#800080\" background=\"\">\n<blockquote>\n\n");
}

inline const std::string standard_end = crlf("\n</blockquote>\n</body>\n</html>\n\n");

} // namespace velmora::test
