// The shared library exports its C functions by their plain names, and only
// those that are built.
#include "temp_dir.h"
#include "velm62.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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

TEST_F(SharedLibrary, ExportsTxt2hAndNothingUnbuilt)
{
    EXPECT_NE(dlsym(handle, "txt2h"), nullptr);
    for (const char* unbuilt : {"c2h", "datalist", "reg_tbl"}) EXPECT_EQ(dlsym(handle, unbuilt), nullptr) << unbuilt;
    EXPECT_EQ(dlsym(handle, "_ZN6velm6212text_to_htmlERKNS_17TextToHtmlRequestE"), nullptr)
        << "the C++ functions stay inside";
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

} // namespace
