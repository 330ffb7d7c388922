// The program text component: loading the data file, its failures, and
// fetching texts through the exported functions.
#include "pluvex6.h"
#include "program_texts.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <string>

using pluvex6::ProgramTexts;
using velmora::test::TempDir;

namespace {

// Tests the text component from two sides: directly through the ProgramTexts class, and as a
// loaded library through its exported functions. A load returns the number of texts read, or a
// negative code that tells the kind of failure and, for a bad line, its number. This helper gives
// each content a new folder and a new ProgramTexts, so no text from an earlier case can cause a
// duplicate.
int load(const std::string& contents)
{
    TempDir dir;
    ProgramTexts texts;
    return texts.load(dir.write("velm_text.dat", contents));
}

TEST(ProgramTexts, ReadsNumberedTextsWithEscapes)
{
    TempDir dir;
    ProgramTexts texts;
    // The result 2 counts texts, not lines: the comment and the empty line add nothing. A tab may
    // stand between number and text, and blanks may follow the closing quote.
    ASSERT_EQ(texts.load(dir.write("velm_text.dat", "# comment\r\n\r\n11 \"Velmora\"\r\n"
                                                    "2\t\"a \\\"quoted\\\" \\\\ and\\nnext\"  \n")),
              2);
    EXPECT_EQ(texts.text(11), "Velmora");
    // The \n escape becomes a carriage return and a line feed, not a line feed alone.
    EXPECT_EQ(texts.text(2), "a \"quoted\" \\ and\r\nnext");
    EXPECT_EQ(texts.text(3), "");
}

TEST(ProgramTexts, Failures)
{
    const std::string long_text(ProgramTexts::max_text_length + 1, 'x');
    for (const auto& [contents, code] : std::vector<std::pair<std::string, int>>{
             {"", PLUVEX6_EMPTY_FILE},
             {"# only a comment\n\n", PLUVEX6_NOTHING_READ},
             {"1 \"a\"\n1 \"b\"\n", PLUVEX6_DUPLICATE_AT - 2},
             {"1 \"a\"\n\n7 \"" + long_text + "\"\n", PLUVEX6_TEXT_TOO_LONG_AT - 3},
             {"1 \"a\"\n2\n", PLUVEX6_MISSING_TEXT_AT - 2},
             {"1 \"unterminated\n", PLUVEX6_MISSING_TEXT_AT - 1},
             {"x \"a\"\n", PLUVEX6_MISSING_TEXT_AT - 1},
             {"0 \"a\"\n", PLUVEX6_MISSING_TEXT_AT - 1},
             {"40000 \"a\"\n", PLUVEX6_MISSING_TEXT_AT - 1},
             {"1 \"a\" trailing\n", PLUVEX6_MISSING_TEXT_AT - 1},
             {"1 \"bad \\q escape\"\n", PLUVEX6_MISSING_TEXT_AT - 1},
         }) {
        EXPECT_EQ(load(contents), code) << contents.substr(0, 40);
    }

    std::string too_much;
    // The sum is what fails here, not a single text: 300 texts of 4000 characters make 1,200,000.
    for (int n = 1; n <= 300; ++n) too_much += std::to_string(n) + " \"" + std::string(4000, 'x') + "\"\n";
    EXPECT_EQ(load(too_much), PLUVEX6_TOO_MUCH_TEXT);

    TempDir dir;
    ProgramTexts texts;
    EXPECT_EQ(texts.load(dir.file("missing.dat")), PLUVEX6_NOT_OPENED);
    EXPECT_EQ(texts.load(dir.path().string()), PLUVEX6_READ_ERROR);
    // A pipe is refused at once rather than waited on.
    ASSERT_EQ(mkfifo(dir.file("pipe.dat").c_str(), 0600), 0);
    EXPECT_EQ(texts.load(dir.file("pipe.dat")), PLUVEX6_NOT_OPENED);
}

// Lines beyond 500 keep their kind and number instead of running into the
// next kind's range.
TEST(ProgramTexts, FailuresOnFarLinesKeepTheirKindAndLine)
{
    // Puts line - 1 empty lines first, so that the bad text stands on exactly that line.
    const auto at = [](int line, const std::string& bad) {
        return std::string(static_cast<std::size_t>(line - 1), '\n') + bad + "\n";
    };
    const std::string long_text = "7 \"" + std::string(ProgramTexts::max_text_length + 1, 'x') + "\"";
    for (const auto& [contents, code] : std::vector<std::pair<std::string, int>>{
             {at(500, "x"), PLUVEX6_MISSING_TEXT_AT - 500},
             {at(501, "x"), -(PLUVEX6_FAR_MISSING_TEXT * PLUVEX6_FAR_LINE + 501)},
             {at(600, "x"), -(PLUVEX6_FAR_MISSING_TEXT * PLUVEX6_FAR_LINE + 600)},
             {at(700, long_text), -(PLUVEX6_FAR_TEXT_TOO_LONG * PLUVEX6_FAR_LINE + 700)},
             {"1 \"a\"\n" + at(900, "1 \"b\"").substr(1), -(PLUVEX6_FAR_DUPLICATE * PLUVEX6_FAR_LINE + 900)},
         }) {
        EXPECT_EQ(load(contents), code);
    }
}

TEST(ProgramTexts, AFailedLoadKeepsTheTextsBefore)
{
    TempDir dir;
    ProgramTexts texts;
    ASSERT_EQ(texts.load(dir.write("good.dat", "11 \"Velmora\"\n")), 1);
    // The first line of this file is valid and has the same number, so keeping "Velmora" shows
    // that nothing of a failed load is taken over.
    EXPECT_LT(texts.load(dir.write("bad.dat", "11 \"a\"\n11 \"b\"\n")), 0);
    EXPECT_EQ(texts.text(11), "Velmora");
}

TEST(ProgramTexts, TheShippedFileHoldsEveryTextTheProgramUses)
{
    ProgramTexts texts;
    // The exact count is left open, so texts can be added to the shipped file without a change
    // here.
    ASSERT_GT(texts.load(VELM_TEXT_FILE), 0);
    EXPECT_EQ(texts.text(11), "Velmora");
    for (const int n : {1, 6, 8, 9, 10, 13, 17, 19}) EXPECT_FALSE(texts.text(n).empty()) << n;
}

// Opens the built library at run time and looks its functions up by name, so a missing or renamed
// export fails in SetUp.
class Component : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(handle, nullptr) << dlerror();
        // The pointer type is taken from the declaration in the header, so the calls below are
        // checked against it by the compiler.
        load = reinterpret_cast<decltype(&lt)>(dlsym(handle, "lt"));
        get = reinterpret_cast<decltype(&gt)>(dlsym(handle, "gt"));
        ASSERT_NE(load, nullptr);
        ASSERT_NE(get, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp has failed, and then there may be no handle to close.
        if (handle != nullptr) dlclose(handle);
    }

    // Opened while the fixture is constructed, before SetUp looks at the result. RTLD_NOW makes an
    // unresolved symbol fail here and not at a later call.
    void* handle = dlopen(PLUVEX6_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    decltype(&lt) load = nullptr;
    decltype(&gt) get = nullptr;
};

TEST_F(Component, LoadsAndServesTextsThroughItsExports)
{
    TempDir dir;
    const std::string path = dir.write("velm_text.dat", "11 \"Velmora\"\n19 \"How to view\"\n");
    ASSERT_EQ(load(path.c_str(), 0), 2);

    char buffer[1024];
    ASSERT_EQ(get(11, 0, buffer, sizeof buffer, 0), 7);
    // The string is built from the returned length, so the test does not depend on a closing zero.
    EXPECT_EQ(std::string(buffer, 7), "Velmora");
    EXPECT_EQ(get(12, 0, buffer, sizeof buffer, 1), 0) << "no text 12";
    EXPECT_EQ(get(11, 1, buffer, sizeof buffer, 1), 0) << "no language 1";

    // One byte longer than the size passed: "How to view" is cut to its first 3 characters and the
    // fourth byte must keep its dash.
    char short_buffer[4] = {'-', '-', '-', '-'};
    EXPECT_EQ(get(19, 0, short_buffer, 3, 1), 3);
    EXPECT_EQ(std::string(short_buffer, 4), "How-") << "nothing written past the size";
    // Text 19 exists, but without a buffer the result is 0 whatever the size says.
    EXPECT_EQ(get(19, 0, nullptr, 10, 1), 0);

    EXPECT_EQ(load(dir.file("missing.dat").c_str(), 0), PLUVEX6_NOT_OPENED);
    EXPECT_EQ(get(11, 0, buffer, sizeof buffer, 1), 7) << "a failed load keeps the texts";
}

} // namespace
