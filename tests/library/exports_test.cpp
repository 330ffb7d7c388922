// The shared library exports its C functions by their plain names, and only
// those that are built.
#include "temp_dir.h"
#include "velm62.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

class SharedLibrary : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(handle, nullptr) << dlerror(); }
    void TearDown() override
    {
        if (handle != nullptr) dlclose(handle);
    }
    void* handle = dlopen(VELM62_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
};

TEST_F(SharedLibrary, ExportsTheFourConversionsAndNothingElse)
{
    for (const char* name : {"txt2h", "c2h", "datalist", "reg_tbl"}) EXPECT_NE(dlsym(handle, name), nullptr) << name;
    EXPECT_EQ(dlsym(handle, "_ZN6velm6212text_to_htmlERKNS_17TextToHtmlRequestE"), nullptr)
        << "the C++ functions stay inside";
}

TEST_F(SharedLibrary, RegTblPacksRowsAndColumns)
{
    using RegTbl = decltype(&reg_tbl);
    const auto table = reinterpret_cast<RegTbl>(dlsym(handle, "reg_tbl"));
    ASSERT_NE(table, nullptr);
    velmora::test::TempDir dir;
    const std::string output = dir.file("t.htm");
    std::string wide_row;
    for (int i = 0; i < 120; ++i) wide_row += "v,";
    for (const auto& [data, packed] : std::vector<std::pair<std::string, int>>{
             {"a,b,c\n1,2\n3\n", 303}, {"", 0}, {wide_row + "\n", 220}}) {
        const std::string input = dir.write("t.csv", data);
        EXPECT_EQ(table(input.c_str(), output.c_str(), ',', 0, 0, 0, 0, "", "", -1, 1, -1, -1, -1), packed) << data;
    }
    EXPECT_EQ(table(dir.file("none.csv").c_str(), output.c_str(), ',', 0, 0, 0, 0, "", "", -1, 1, -1, -1, -1), -1);
}

TEST_F(SharedLibrary, Txt2hTitlesAConvertedTextWithTheOutputName)
{
    using Txt2h = decltype(&txt2h);
    const auto convert = reinterpret_cast<Txt2h>(dlsym(handle, "txt2h"));
    ASSERT_NE(convert, nullptr);

    velmora::test::TempDir dir;
    const std::string input = dir.write("in.txt", "Hello\n");
    const std::string output = dir.file("out.htm");
    EXPECT_EQ(convert("ignored title", input.c_str(), output.c_str(), "", "", "", "", 0), 0);
    EXPECT_NE(velmora::test::read_file(output).find("<title>out.htm</title>"), std::string::npos);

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
    const std::string valid = "Caf\xC3\xA9";
    const std::string invalid = "Caf\xC3\xA9 \xE9";
    struct FlagCase {
        std::string input;
        int32_t flags;
        std::string line;
    };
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
    const std::string input = dir.write("in.txt", "\xE2\x9C\x93\n");
    const std::string output = dir.file("out.htm");
    ASSERT_EQ(plain("", input.c_str(), output.c_str(), "", "", "", "", 0), 0);
    EXPECT_EQ(velmora::test::read_file(output).find("charset="), std::string::npos);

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
    EXPECT_NE(velmora::test::read_file(output).find("\xC3\xA2\xC5\x93\xE2\x80\x9C"), std::string::npos);
}

} // namespace
