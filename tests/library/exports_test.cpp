// The shared library exports its C functions by their plain names, and only
// those that are built.
#include "temp_dir.h"
#include "velm62.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>

#include <string>
#include <vector>

namespace {

// Loads the library anew for each test and closes it afterwards. The tests reach its functions
// through dlsym on this handle; the header supplies their types through decltype, which calls
// nothing and needs no linking.
class SharedLibrary : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so the tests can use handle
    // without checking it. dlerror adds the loader's reason to the message.
    void SetUp() override { ASSERT_NE(handle, nullptr) << dlerror(); }
    void TearDown() override
    {
        // TearDown runs even after SetUp has failed, when there is no library to close.
        if (handle != nullptr) dlclose(handle);
    }
    // Set while the fixture is constructed, before SetUp looks at it. RTLD_NOW resolves the
    // library's undefined functions at once, so a missing one shows up as a failed load and not in
    // the middle of a test.
    void* handle = dlopen(VELM62_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
};

TEST_F(SharedLibrary, ExportsTheFourConversionsAndNothingElse)
{
    for (const char* name : {"txt2h", "c2h", "datalist", "reg_tbl"}) EXPECT_NE(dlsym(handle, name), nullptr) << name;
    // The C++ side is probed by one mangled name, that of velm62::text_to_html taking a const
    // TextToHtmlRequest reference. If its signature changes, this string must change too, or the
    // check passes without testing anything.
    EXPECT_EQ(dlsym(handle, "_ZN6velm6212text_to_htmlERKNS_17TextToHtmlRequestE"), nullptr)
        << "the C++ functions stay inside";
}

// Success returns rows * 100 + columns in one integer. Three rows with a longest row of 3 cells
// give 303, and an empty file gives 0.
TEST_F(SharedLibrary, RegTblPacksRowsAndColumns)
{
    using RegTbl = decltype(&reg_tbl);
    const auto table = reinterpret_cast<RegTbl>(dlsym(handle, "reg_tbl"));
    ASSERT_NE(table, nullptr);
    velmora::test::TempDir dir;
    const std::string output = dir.file("t.htm");
    std::string wide_row;
    // The row has 120 cells, more than two digits can hold, so the columns run into the hundreds:
    // 1 * 100 + 120 = 220. A caller cannot split that back into 1 and 120 by dividing by 100.
    for (int i = 0; i < 120; ++i) wide_row += "v,";
    for (const auto& [data, packed] :
         std::vector<std::pair<std::string, int>>{{"a,b,c\n1,2\n3\n", 303}, {"", 0}, {wide_row + "\n", 220}}) {
        const std::string input = dir.write("t.csv", data);
        EXPECT_EQ(table(input.c_str(), output.c_str(), ',', 0, 0, 0, 0, "", "", -1, 1, -1, -1, -1), packed) << data;
    }
    EXPECT_EQ(table(dir.file("none.csv").c_str(), output.c_str(), ',', 0, 0, 0, 0, "", "", -1, 1, -1, -1, -1),
              VELM62_INPUT_NOT_OPENED);
}

// Calls txt2h once with an input file and once without one, since the source of the title differs
// between the two.
TEST_F(SharedLibrary, Txt2hTitlesAConvertedTextWithTheOutputName)
{
    using Txt2h = decltype(&txt2h);
    const auto convert = reinterpret_cast<Txt2h>(dlsym(handle, "txt2h"));
    ASSERT_NE(convert, nullptr);

    velmora::test::TempDir dir;
    const std::string input = dir.write("in.txt", "Hello\n");
    const std::string output = dir.file("out.htm");
    // With an input, the title argument has no effect; the page is titled with the output's file
    // name, without its folder.
    EXPECT_EQ(convert("ignored title", input.c_str(), output.c_str(), "", "", "", "", 0), 0);
    EXPECT_NE(velmora::test::read_file(output).find("<title>out.htm</title>"), std::string::npos);

    // Without an input, the title argument is used. The four text arguments after the output name
    // may be null here.
    EXPECT_EQ(convert("Template", "", output.c_str(), nullptr, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_NE(velmora::test::read_file(output).find("<title>Template</title>"), std::string::npos);
}

TEST_F(SharedLibrary, ExtendedExportsChooseTheInputEncoding)
{
    for (const char* name : {"txt2h_ex", "c2h_ex", "datalist_ex", "reg_tbl_ex"})
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    using C2hEx = decltype(&c2h_ex);
    const auto convert = reinterpret_cast<C2hEx>(dlsym(handle, "c2h_ex"));
    ASSERT_NE(convert, nullptr);

    velmora::test::TempDir dir;
    const std::string output = dir.file("out.htm");
    // C3 A9 is the UTF-8 form of the letter that Windows-1252 writes as the single byte E9.
    const std::string valid = "Caf\xC3\xA9";
    // The lone E9 at the end is not valid UTF-8, so automatic detection must not take this text
    // for UTF-8.
    const std::string invalid = "Caf\xC3\xA9 \xE9";
    struct FlagCase {
        std::string input;
        int32_t flags;
        std::string line;
    };
    // Without flags the bytes pass unchanged. Automatic turns valid UTF-8 into the single byte E9
    // but leaves the invalid text as it is. Forced UTF-8 decodes the good pair and keeps the stray
    // byte, giving "Caf\xE9 \xE9". With both flags set, the result is that of forced UTF-8.
    for (const auto& [input, flags, line] : std::vector<FlagCase>{
             {valid, 0, valid},
             {valid, VELM62_INPUT_AUTOMATIC, "Caf\xE9"},
             {valid, VELM62_INPUT_UTF8, "Caf\xE9"},
             {invalid, VELM62_INPUT_AUTOMATIC, invalid},
             {invalid, VELM62_INPUT_UTF8, "Caf\xE9 \xE9"},
             {invalid, VELM62_INPUT_AUTOMATIC | VELM62_INPUT_UTF8, "Caf\xE9 \xE9"},
         }) {
        const std::string source = dir.write("in.c", input + "\n");
        ASSERT_EQ(convert(source.c_str(), output.c_str(), 0, 4, flags), 0);
        // Searching with the <pre> tags on both sides pins down the entire line, so extra bytes
        // around the text fail as well. The input's \n comes out as CR LF.
        EXPECT_NE(velmora::test::read_file(output).find("<pre>" + line + "\r\n</pre>"), std::string::npos)
            << input << " with flags " << flags;
    }
}

// The "_ex" flags choose the page's encoding; the plain exports never write
// UTF-8.
TEST_F(SharedLibrary, PageFlagsChooseUtf8)
{
    const auto plain = reinterpret_cast<decltype(&txt2h)>(dlsym(handle, "txt2h"));
    const auto text = reinterpret_cast<decltype(&txt2h_ex)>(dlsym(handle, "txt2h_ex"));
    const auto code = reinterpret_cast<decltype(&c2h_ex)>(dlsym(handle, "c2h_ex"));
    ASSERT_TRUE(plain != nullptr && text != nullptr && code != nullptr);

    velmora::test::TempDir dir;
    // The three bytes are one UTF-8 character, U+2713, which Windows-1252 does not have.
    const std::string input = dir.write("in.txt", "\xE2\x9C\x93\n");
    const std::string output = dir.file("out.htm");
    ASSERT_EQ(plain("", input.c_str(), output.c_str(), "", "", "", "", 0), 0);
    EXPECT_EQ(velmora::test::read_file(output).find("charset="), std::string::npos);

    // The input is detected as UTF-8, which is the condition for this page flag, so the page is
    // written in UTF-8 and declares its charset ahead of the title.
    ASSERT_EQ(text("", input.c_str(), output.c_str(), "", "", "", "", 0,
                   VELM62_INPUT_AUTOMATIC | VELM62_PAGE_UTF8_FROM_UNICODE),
              0);
    const std::string page = velmora::test::read_file(output);
    EXPECT_NE(page.find("<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                        "<title>out.htm</title>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("\xE2\x9C\x93"), std::string::npos) << page;

    // A Windows-1252 input in a forced UTF-8 page: its three bytes are three
    // characters.
    ASSERT_EQ(code(input.c_str(), output.c_str(), 0, 4, VELM62_PAGE_UTF8), 0);
    // Read as Windows-1252, E2, 9C and 93 are U+00E2, U+0153 and U+201C, which UTF-8 writes as C3
    // A2, C5 93 and E2 80 9C.
    EXPECT_NE(velmora::test::read_file(output).find("\xC3\xA2\xC5\x93\xE2\x80\x9C"), std::string::npos);
}

// The C functions, bound as a caller binds them.
class CFunctions : public SharedLibrary {
protected:
    // Function is a plain function type such as decltype(c2h), not a pointer to one, so that the
    // header's declaration decides how the arguments are passed.
    template <class Function>
    Function* bound(const char* name)
    {
        return reinterpret_cast<Function*>(dlsym(handle, name));
    }

    // Calls the plain function or its "_ex" form with the integers after
    // the file names, in their order.
    int32_t call(const std::string& function, bool extended, const std::vector<int32_t>& n, int32_t flags = 0)
    {
        // Written again for every call, so no call depends on what an earlier one left. The text
        // is a numbered list, which gives datalist something to read and is ordinary text to the
        // others.
        const std::string data = dir.write("in.txt", "1. one\n2. two\n");
        const char* in = data.c_str();
        const char* out = output.c_str();
        // The vector is indexed without a size check: c2h needs 2 integers, datalist 6, reg_tbl 7
        // and txt2h 1.
        if (function == "c2h")
            return extended ? bound<decltype(c2h_ex)>("c2h_ex")(in, out, n[0], n[1], flags)
                            : bound<decltype(c2h)>("c2h")(in, out, n[0], n[1]);
        if (function == "datalist")
            return extended ? bound<decltype(datalist_ex)>("datalist_ex")(in, out, n[0], n[1], n[2], n[3], n[4], n[5],
                                                                          0, 0, flags)
                            : bound<decltype(datalist)>("datalist")(in, out, n[0], n[1], n[2], n[3], n[4], n[5], 0, 0);
        if (function == "reg_tbl")
            return extended ? bound<decltype(reg_tbl_ex)>("reg_tbl_ex")(in, out, n[0], n[1], 0, 0, 0, "", "", n[2],
                                                                        n[3], n[4], n[5], n[6], flags)
                            : bound<decltype(reg_tbl)>("reg_tbl")(in, out, n[0], n[1], 0, 0, 0, "", "", n[2], n[3],
                                                                  n[4], n[5], n[6]);
        // Any name not matched above ends up here as txt2h. The title may be null because an input
        // file is given.
        return extended ? bound<decltype(txt2h_ex)>("txt2h_ex")(nullptr, in, out, "", "", "", "", n[0], flags)
                        : bound<decltype(txt2h)>("txt2h")(nullptr, in, out, "", "", "", "", n[0]);
    }

    // Must stay ahead of output: members are initialised in the order of their declaration, and
    // output is built from dir.
    velmora::test::TempDir dir;
    const std::string output = dir.file("page.htm");
};

// Each integer at the ends of its range and past them: a value past its range
// is refused before anything is written, by the plain function as "output
// not opened".
TEST_F(CFunctions, RefuseIntegersOutsideTheirRanges)
{
    constexpr int32_t most = INT32_MAX;
    struct Case {
        std::string function;
        std::vector<int32_t> integers;
        bool in_range;
    };
    // Some ranges depend on another argument. Styles go up to 5 for an ordered list but 3 for an
    // unordered one; a separation of -1 passes with source 1 and is refused with source 2. A width
    // is 50 to 1000 in pixels or 5 to 100 in percent, and -1 sets none. The separator ',' + 256
    // has the comma in its low byte, so it would pass if the integer were cut to a char before the
    // check.
    for (const Case& c : std::vector<Case>{
             // margin, spaces per tab
             {"c2h", {0, 1}, true},
             {"c2h", {8, 8}, true},
             {"c2h", {-1, 4}, false},
             {"c2h", {9, 4}, false},
             {"c2h", {most, 4}, false},
             {"c2h", {4, 0}, false},
             {"c2h", {4, 9}, false},
             {"c2h", {4, most}, false},
             // ordered, style, source, items, start, separation
             {"datalist", {1, 5, 1, 999, 999, -1}, true},
             {"datalist", {0, 3, 0, 1, 1, 7}, true},
             {"datalist", {1, 0, 2, -1, -1, 3}, true},
             {"datalist", {1, 6, 1, 5, 1, 0}, false},
             {"datalist", {0, 4, 1, 5, 1, 0}, false},
             {"datalist", {0, -1, 1, 5, 1, 0}, false},
             {"datalist", {0, 0, 3, 5, 1, 0}, false},
             {"datalist", {0, 0, -1, 5, 1, 0}, false},
             {"datalist", {0, 0, 1, 0, 1, 0}, false},
             {"datalist", {0, 0, 0, 1000, 1, 0}, false},
             {"datalist", {0, 0, 1, most, 1, 0}, false},
             {"datalist", {1, 0, 1, 5, 0, 0}, false},
             {"datalist", {0, 0, 0, 5, 1000, 0}, false},
             {"datalist", {0, 0, 2, 5, 1, 4}, false},
             {"datalist", {0, 0, 2, 5, 1, -1}, false},
             // separator, padding, width, in pixels, border, cell padding, cell spacing
             {"reg_tbl", {',', 12, 50, 1, 0, 0, 0}, true},
             {"reg_tbl", {';', 0, 1000, 1, 100, 100, 100}, true},
             {"reg_tbl", {' ', 0, 5, 0, -1, -1, -1}, true},
             {"reg_tbl", {'\t', 0, 100, 0, -1, -1, -1}, true},
             {"reg_tbl", {'|', 0, -1, 1, -1, -1, -1}, false},
             {"reg_tbl", {',' + 256, 0, -1, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', -1, -1, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', 13, -1, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', most, -1, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', 0, 49, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', 0, 1001, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', 0, 4, 0, -1, -1, -1}, false},
             {"reg_tbl", {',', 0, 101, 0, -1, -1, -1}, false},
             {"reg_tbl", {',', 0, -2, 1, -1, -1, -1}, false},
             {"reg_tbl", {',', 0, -1, 1, 101, -1, -1}, false},
             {"reg_tbl", {',', 0, -1, 1, -1, -2, -1}, false},
             {"reg_tbl", {',', 0, -1, 1, -1, -1, most}, false},
             // reserved, which any value passes
             {"txt2h", {most}, true},
         }) {
        for (const bool extended : {false, true}) {
            // Restored before each call, because an accepted call leaves its own page in the file.
            velmora::test::write_file(output, "old page");
            const int32_t result = call(c.function, extended, c.integers);
            const std::string what = c.function + (extended ? "_ex " : " ") + testing::PrintToString(c.integers);
            if (c.in_range) {
                // Not compared with 0, since reg_tbl returns its packed size on success.
                EXPECT_GE(result, 0) << what;
                EXPECT_NE(velmora::test::read_file(output), "old page") << what;
            } else {
                EXPECT_EQ(result, extended ? VELM62_PARAMETER_OUT_OF_RANGE : VELM62_OUTPUT_NOT_OPENED) << what;
                EXPECT_EQ(velmora::test::read_file(output), "old page") << what;
            }
        }
    }
}

// The flags a function does not know are refused as an integer out of range.
TEST_F(CFunctions, RefuseFlagsTheyDoNotKnow)
{
    // These integers are all in range, so a refusal can come from the flags alone; the accepted
    // call at the end of the loop confirms it.
    for (const auto& [function, integers] : std::vector<std::pair<std::string, std::vector<int32_t>>>{
             {"txt2h", {0}},
             {"c2h", {4, 4}},
             {"datalist", {0, 0, 2, -1, -1, 0}},
             {"reg_tbl", {',', 0, -1, 1, -1, -1, -1}},
         }) {
        velmora::test::write_file(output, "old page");
        EXPECT_EQ(call(function, true, integers, 128), VELM62_PARAMETER_OUT_OF_RANGE) << function;
        // VELM62_TABLE_CSV has a meaning for reg_tbl, which is therefore left out; the other three
        // must refuse it.
        if (function != "reg_tbl") {
            EXPECT_EQ(call(function, true, integers, VELM62_TABLE_CSV), VELM62_PARAMETER_OUT_OF_RANGE) << function;
        }
        // Has to come before the accepted call below, which replaces the old page.
        EXPECT_EQ(velmora::test::read_file(output), "old page") << function;
        EXPECT_GE(call(function, true, integers, VELM62_INPUT_AUTOMATIC | VELM62_PAGE_UTF8), 0) << function;
    }
}

// A read error is no end of the file: the plain functions report it as
// "output not opened", which their callers know as a failure; the "_ex" ones
// by its name. /proc/self/mem opens, and its first read fails.
TEST_F(CFunctions, ReportReadErrors)
{
    const char* in = "/proc/self/mem";
    const char* out = output.c_str();
    EXPECT_EQ(bound<decltype(txt2h)>("txt2h")("", in, out, "", "", "", "", 0), VELM62_OUTPUT_NOT_OPENED);
    // With no input, the unreadable file is passed as the fourth argument instead. Files that
    // supply other parts of the page are read too, and their errors must not be lost.
    EXPECT_EQ(bound<decltype(txt2h)>("txt2h")("", "", out, in, "", "", "", 0), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(bound<decltype(c2h)>("c2h")(in, out, 4, 4), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(bound<decltype(datalist)>("datalist")(in, out, 0, 0, 2, -1, -1, 0, 0, 0), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(bound<decltype(reg_tbl)>("reg_tbl")(in, out, ',', 0, 0, 0, 0, "", "", -1, 1, -1, -1, -1),
              VELM62_OUTPUT_NOT_OPENED);

    EXPECT_EQ(bound<decltype(txt2h_ex)>("txt2h_ex")("", in, out, "", "", "", "", 0, 0), VELM62_INPUT_NOT_READ);
    // The extended form tells which file failed: the fifth argument is the footer, and it has a
    // code apart from the input's.
    EXPECT_EQ(bound<decltype(txt2h_ex)>("txt2h_ex")("", "", out, "", in, "", "", 0, 0), VELM62_FOOTER_NOT_READ);
    EXPECT_EQ(bound<decltype(c2h_ex)>("c2h_ex")(in, out, 4, 4, VELM62_INPUT_AUTOMATIC), VELM62_INPUT_NOT_READ);
    // The flags are 0 here, so the precise code comes from calling the extended form and not from
    // any flag.
    EXPECT_EQ(bound<decltype(datalist_ex)>("datalist_ex")(in, out, 0, 0, 2, -1, -1, 0, 0, 0, 0), VELM62_INPUT_NOT_READ);
    // Covers the CSV reading, while the plain reg_tbl call above covers the line-by-line one.
    EXPECT_EQ(bound<decltype(reg_tbl_ex)>("reg_tbl_ex")(in, out, ',', 0, 0, 0, 0, "", "", -1, 1, -1, -1, -1,
                                                        VELM62_TABLE_CSV),
              VELM62_INPUT_NOT_READ);
}

} // namespace
