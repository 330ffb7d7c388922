// The result sentences of the two page tools.
#include "result_captions.h"

#include <gtest/gtest.h>

namespace {

// Two tables hold the exact sentence expected for each result code, one for the conversion of text
// and one for the template. Codes -2 to -5 read the same in both, so a change to one of those
// sentences has to be made in both tables.
TEST(ResultCaptions, TextToHtml)
{
    for (const auto& [code, caption] : std::vector<std::pair<int, std::string>>{
             {0, "Conversion successful."},
             {-1, "Could not open input file."},
             {-2, "Could not open output file."},
             {-3, "Could not open header file (standard header used)."},
             {-4, "Could not open footer file (standard footer used)."},
             {-5, "Could not open header file or footer file (standard header and footer used)."},
             {-6, "Input file contains \"<HTML>\" so appears to be HTML, not text. No output file created."},
             {-7, "Input file contains \"<X-HTML>\" so appears to be HTML, not text. No output file created."},
         }) {
        EXPECT_EQ(velmora::text_to_html_result_caption(code), caption) << code;
    }
}

// Success has its own sentence here, and -1, -6 and -7, which concern the input file, have no row.
TEST(ResultCaptions, Template)
{
    for (const auto& [code, caption] : std::vector<std::pair<int, std::string>>{
             {0, "HTML template file successfully created."},
             {-2, "Could not open output file."},
             {-3, "Could not open header file (standard header used)."},
             {-4, "Could not open footer file (standard footer used)."},
             {-5, "Could not open header file or footer file (standard header and footer used)."},
         }) {
        // The code is added to the failure output, since the sentences alone do not show which row
        // failed.
        EXPECT_EQ(velmora::template_result_caption(code), caption) << code;
    }
}

} // namespace
