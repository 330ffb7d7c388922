// Reading lines of limited length, copying files with CR LF line ends, and
// output that cannot be written.
#include "case_names.h"
#include "file_io.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

// Each view from read_line is turned into a string of its own before the next call, so the result
// does not depend on how long a view stays valid. The open is checked with EXPECT and not ASSERT
// because GoogleTest's fatal checks return without a value, which a function returning a vector
// cannot do.
std::vector<std::string> lines_of(const std::string& bytes, std::size_t max_chars)
{
    TempDir dir;
    velm62::InputFile in;
    EXPECT_TRUE(in.open(dir.write("in.txt", bytes)));
    std::vector<std::string> lines;
    for (std::string_view line; in.read_line(line, max_chars);) lines.emplace_back(line);
    return lines;
}

using velmora::test::PrintTo;

// One row of the splitting table: bytes is the raw file content, max_chars the longest piece
// read_line may give, and lines what must come out. The name ends up in the test name, so it has
// to be unique and made of letters and digits.
struct LineSplitCase {
    const char* name;
    std::string bytes;
    std::size_t max_chars;
    std::vector<std::string> lines;
};

class LineSplitting : public testing::TestWithParam<LineSplitCase> {};

TEST_P(LineSplitting, GivesTheExpectedLines)
{
    EXPECT_EQ(lines_of(GetParam().bytes, GetParam().max_chars), GetParam().lines);
}

// With a limit of 4, "abcde\n" gives "abcd" and "e", but "abcd\n" gives "abcd" alone: a line end
// right after a full piece adds no empty line. The NUL row passes its lengths explicitly, because
// a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    testing::Values(LineSplitCase{"Empty", "", 8, {}}, LineSplitCase{"LfAndCrLf", "a\nb\r\nc\n", 8, {"a", "b", "c"}},
                    LineSplitCase{"LastLineWithoutEnd", "a\nb", 8, {"a", "b"}},
                    LineSplitCase{"EmptyLines", "\n\r\n\n", 8, {"", "", ""}},
                    LineSplitCase{"CarriageReturnInsideKept", "a\rb\n", 8, {"a\rb"}},
                    LineSplitCase{"DoubleCarriageReturnKeepsOne", "a\r\r\n", 8, {"a\r"}},
                    LineSplitCase{"ExactlyTheLimitIsOneLine", "abcd\nef\n", 4, {"abcd", "ef"}},
                    LineSplitCase{"ExactlyTheLimitWithCrLf", "abcd\r\nef\n", 4, {"abcd", "ef"}},
                    LineSplitCase{"OneOverTheLimit", "abcde\n", 4, {"abcd", "e"}},
                    LineSplitCase{"SeveralPieces", "abcdefghij\n", 4, {"abcd", "efgh", "ij"}},
                    LineSplitCase{"PiecesWithoutFinalLineEnd", "abcdefgh", 4, {"abcd", "efgh"}},
                    LineSplitCase{"NulBytesAreData", std::string("a\0b\n", 4), 8, {std::string("a\0b", 3)}}),
    [](const testing::TestParamInfo<LineSplitCase>& info) { return info.param.name; });

TEST(LineSplitting, LinesAcrossManyReadBlocks)
{
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        expected.push_back(std::string(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26)));
        bytes += expected.back() + (i % 2 ? "\r\n" : "\n");
    }
    // The limit of 4095 is far above the longest line of 96, so no line may be cut here.
    EXPECT_EQ(lines_of(bytes, 4095), expected);
}

TEST(CopyLines, WritesEveryLineEndAsCrLfAndKeepsTheRest)
{
    TempDir dir;
    const std::string long_line(200000, 'x');
    // A last line without an end gets none, and a CR with no LF after it is kept as data. The
    // lines of 200000 characters are longer than a 64 KiB read block.
    for (const auto& [source, copy] : std::vector<std::pair<std::string, std::string>>{
             {"", ""},
             {"a\nb\r\nc", "a\r\nb\r\nc"},
             {"\n\n", "\r\n\r\n"},
             {"a\rb\r", "a\rb\r"},
             {long_line + "\r\n" + long_line + "\n", long_line + "\r\n" + long_line + "\r\n"},
         }) {
        velm62::InputFile in;
        ASSERT_TRUE(in.open(dir.write("in.txt", source)));
        {
            // This block ends the life of out before the file is read back. Nothing calls close
            // here, so without the block the check could run while output was still unwritten.
            velm62::OutputFile out;
            ASSERT_TRUE(out.open(dir.file("out.txt")));
            velm62::copy_lines(out, in);
        }
        EXPECT_EQ(read_file(dir.file("out.txt")), copy) << source.substr(0, 20);
    }
}

TEST(CopyLines, CrLfSplitAcrossReadBlocksStaysOneLineEnd)
{
    TempDir dir;
    // The read blocks are 64 KiB; put the CR at the end of the first.
    const std::string first(65535, 'a');
    velm62::InputFile in;
    // The letters fill offsets 0 to 65534, the CR sits at 65535 and the LF opens the next block. A
    // copy that judged each block alone could keep the CR and widen the LF, giving CR CR LF.
    ASSERT_TRUE(in.open(dir.write("in.txt", first + "\r\nb\n")));
    {
        velm62::OutputFile out;
        ASSERT_TRUE(out.open(dir.file("out.txt")));
        velm62::copy_lines(out, in);
    }
    EXPECT_EQ(read_file(dir.file("out.txt")), first + "\r\nb\r\n");
}

// /dev/full takes every open and fails every write, as a full disk does.
TEST(OutputFile, CloseReportsAFailedWriteSmallOrLarge)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no /dev/full";
#endif
    // A single byte may still wait in a buffer when close is called, while a large write may have
    // failed earlier. Both have to show in the result of close, the only one checked here.
    for (const std::size_t size : {std::size_t{1}, std::size_t{200000}}) {
        velm62::OutputFile out;
        ASSERT_TRUE(out.open("/dev/full"));
        out.write_bytes(std::string(size, 'x'));
        EXPECT_FALSE(out.close()) << size;
    }
    // The counterpart on an ordinary file: a close that reported failure every time would pass the
    // loop above but not this.
    TempDir dir;
    velm62::OutputFile out;
    ASSERT_TRUE(out.open(dir.file("out.txt")));
    out.write_bytes("x");
    EXPECT_TRUE(out.close());
}

TEST(OutputFile, EveryConverterReportsAPageItCouldNotWriteAsOutputNotOpened)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no /dev/full";
#endif
    TempDir dir;
    const std::string input = dir.write("in.txt", "a,b\n");
    const std::string full = "/dev/full";
    EXPECT_EQ(velm62::text_to_html({"t", input, full, "", "", "", ""}), VELM62_OUTPUT_NOT_OPENED);
    // With an empty input name the result still has to be the output error, not one about the
    // input.
    EXPECT_EQ(velm62::text_to_html({"t", "", full, "", "", "", ""}), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(velm62::code_to_html({input, full, 4, 4}), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(velm62::data_to_list({input, full, false, 1, velm62::ItemSource::file}), VELM62_OUTPUT_NOT_OPENED);
    EXPECT_EQ(velm62::data_to_list({"", full, true, 1, velm62::ItemSource::numbered, 3}), VELM62_OUTPUT_NOT_OPENED);
    velm62::DataToTableRequest table;
    table.input = input;
    table.output = full;
    EXPECT_EQ(velm62::data_to_table(table).code, VELM62_OUTPUT_NOT_OPENED);
}

} // namespace
