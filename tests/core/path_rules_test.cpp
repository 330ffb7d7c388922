// The rules for file names, in their Windows and POSIX forms.
#include "text/path_rules.h"

#include <gtest/gtest.h>

#include <vector>

using velmora::PathStyle;

namespace {

// Checks the rules that judge a file name by its text. Full paths and folders are tested with the
// path style passed in, so both the Windows and the POSIX form run on either system. The two
// extension checks take no style and must cope with both kinds of name.
TEST(PathRules, FullPaths)
{
    struct Case {
        const char* path;
        PathStyle style;
        bool full;
    };
    // A root alone is not a full path: "C:\" and "/" fail, and one more character makes them pass.
    // The Windows form asks for a drive letter and a colon, so "Z:ab" passes without a backslash,
    // while a network share does not.
    for (const Case& c : std::vector<Case>{
             {"C:\\", PathStyle::windows, false},
             {"c:\\x", PathStyle::windows, true},
             {"Z:ab", PathStyle::windows, true},
             {"\\\\server\\share\\x.txt", PathStyle::windows, false},
             {"1:\\x", PathStyle::windows, false},
             {"notes.txt", PathStyle::windows, false},
             {"", PathStyle::windows, false},
             {"/", PathStyle::posix, false},
             {"/x", PathStyle::posix, true},
             {"/home/ann/notes.txt", PathStyle::posix, true},
             {"notes.txt", PathStyle::posix, false},
             {"~/notes.txt", PathStyle::posix, false},
             {"C:\\x", PathStyle::posix, false},
         }) {
        EXPECT_EQ(velmora::is_full_path(c.path, c.style), c.full) << c.path;
    }
}

TEST(PathRules, FolderOf)
{
    // The folder keeps its closing separator, so a file name can be appended directly. A bare file
    // name gives an empty folder.
    EXPECT_EQ(velmora::folder_of("C:\\web\\notes.htm", PathStyle::windows), "C:\\web\\");
    EXPECT_EQ(velmora::folder_of("/home/ann/notes.htm", PathStyle::posix), "/home/ann/");
    EXPECT_EQ(velmora::folder_of("/notes.htm", PathStyle::posix), "/");
    EXPECT_EQ(velmora::folder_of("notes.htm", PathStyle::posix), "");
}

TEST(PathRules, HtmlExtension)
{
    // The dot is not required: "C:\pagehtm" counts as HTML through its last letters, yet "htm"
    // alone does not. Case is ignored.
    for (const auto& [name, html] : std::vector<std::pair<const char*, bool>>{
             {"C:\\pagehtm", true},
             {"/web/page.HTML", true},
             {"/web/page.Htm", true},
             {"C:\\page.html5", false},
             {"htm", false},
             {".htm", true},
             {"/web/page.txt", false},
         }) {
        EXPECT_EQ(velmora::has_html_extension(name), html) << name;
    }
}

TEST(PathRules, FileExtensionRefusal)
{
    // Case does not matter, and blanks around the name are ignored. An empty last argument means
    // that one extension is allowed.
    EXPECT_EQ(velmora::file_extension_refusal("Input", "C:\\a.TXT", "txt", ""), "");
    EXPECT_EQ(velmora::file_extension_refusal("Input", "  /home/a.txt  ", "txt", ""), "");
    EXPECT_EQ(velmora::file_extension_refusal("Output", "/web/a.html", "htm", "html"), "");
    // The part after the last dot decides, so "a.txt.bak" is refused although it contains ".txt".
    for (const char* name : {"C:\\a.", "C:\\a", "/home/a.txt.bak", ""})
        EXPECT_EQ(velmora::file_extension_refusal("Input", name, "txt", ""),
                  "Input file must have file extension \"txt\".")
            << name;
    // With a second extension given, the sentence names both.
    EXPECT_EQ(velmora::file_extension_refusal("Output", "/web/a.txt", "htm", "html"),
              "Output file must have file extension \"htm\" or \"html\".");
}

} // namespace
