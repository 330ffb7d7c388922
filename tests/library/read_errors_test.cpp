// A file whose reading fails is no file that ended: every converter reports
// it, and leaves the reason in errno. /proc/self/mem opens, and its first read
// fails with EIO.
#include "temp_dir.h"
#include "velm62.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

using velm62::InputEncoding;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

// Reading starts at address 0 of the process, where nothing is mapped, which is why the open
// succeeds and the read does not.
const std::string unreadable = "/proc/self/mem";

// One converter, its files named.
using Conversion = std::function<int(const std::string& input, const std::string& output, InputEncoding encoding)>;

struct ReadErrorCase {
    const char* name;
    Conversion convert;
};

// This and the next two functions share the signature of Conversion, so their names can go
// straight into the table of cases.
int text(const std::string& input, const std::string& output, InputEncoding encoding)
{
    return velm62::text_to_html({"t", input, output, "", "", "", "", encoding});
}

int code(const std::string& input, const std::string& output, InputEncoding encoding)
{
    return velm62::code_to_html({input, output, 4, 4, encoding});
}

int list(const std::string& input, const std::string& output, InputEncoding encoding)
{
    velm62::DataToListRequest request;
    request.input = input;
    request.output = output;
    request.ordered = true;
    // Makes the items come from the input file; numbered items would not test its reading.
    request.source = velm62::ItemSource::file;
    request.separation = velm62::ItemSeparation::numerals; // read twice: for the start number first
    request.encoding = encoding;
    return velm62::data_to_list(request);
}

// The extra csv argument keeps this from fitting Conversion, so the instantiation wraps it twice,
// once for each value. Of the result only the code is passed on.
int table(const std::string& input, const std::string& output, InputEncoding encoding, bool csv)
{
    velm62::DataToTableRequest request;
    request.input = input;
    request.output = output;
    request.encoding = encoding;
    request.csv = csv;
    return velm62::data_to_table(request).code;
}

class ReadErrors : public testing::TestWithParam<ReadErrorCase> {};

TEST_P(ReadErrors, AreFailuresWithTheirReasonInErrno)
{
    TempDir dir;
    const std::string output = dir.file("page.htm");
    // The two encodings meet the failure at different moments: automatic has to look at the input
    // in order to choose, while windows1252 leaves nothing to choose.
    for (const InputEncoding encoding : {InputEncoding::windows1252, InputEncoding::automatic}) {
        // Successful calls do not reset errno, so an EIO left from the round before could
        // otherwise satisfy the check below.
        errno = 0;
        EXPECT_EQ(GetParam().convert(unreadable, output, encoding), VELM62_INPUT_NOT_READ);
        EXPECT_EQ(errno, EIO);
    }
    // The encoding is chosen before the output is opened: a file that fails
    // then leaves it as it was.
    velmora::test::write_file(output, "old page");
    // Only automatic is tried here, since choosing the encoding is what reads the input early. The
    // old page is written after the loop because the rounds above use the same output path.
    EXPECT_EQ(GetParam().convert(unreadable, output, InputEncoding::automatic), VELM62_INPUT_NOT_READ);
    EXPECT_EQ(read_file(output), "old page");
}

INSTANTIATE_TEST_SUITE_P(
    Converters, ReadErrors,
    testing::Values(ReadErrorCase{"Text", text}, ReadErrorCase{"Code", code}, ReadErrorCase{"List", list},
                    ReadErrorCase{"Table", [](const std::string& in, const std::string& out,
                                              InputEncoding encoding) { return table(in, out, encoding, false); }},
                    ReadErrorCase{"CsvTable", [](const std::string& in, const std::string& out,
                                                 InputEncoding encoding) { return table(in, out, encoding, true); }}),
    [](const testing::TestParamInfo<ReadErrorCase>& info) { return info.param.name; });

// A CSV file is measured before the output is opened, whatever its encoding.
TEST(ReadErrors, ACsvFileThatFailsLeavesTheOldPage)
{
    TempDir dir;
    const std::string output = dir.write("page.htm", "old page");
    // windows1252 is given on purpose: no encoding has to be detected, so it must be the measuring
    // of the CSV that fails before the output is touched.
    EXPECT_EQ(table(unreadable, output, InputEncoding::windows1252, true), VELM62_INPUT_NOT_READ);
    EXPECT_EQ(read_file(output), "old page");
}

TEST(ReadErrors, OfAHeaderOrFooter)
{
    TempDir dir;
    const std::string input = dir.write("in.txt", "Hello\n");
    const std::string output = dir.file("page.htm");
    struct Case {
        std::string header;
        std::string footer;
        int code;
    };
    // Only one of the two files is unreadable in each row, so the code has to name the right one.
    for (const auto& [header, footer, code] : std::vector<Case>{
             {unreadable, "", VELM62_HEADER_NOT_READ},
             {"", unreadable, VELM62_FOOTER_NOT_READ},
         }) {
        // Runs each row with a real input and with an empty input name; the header or footer error
        // must be the same for both.
        for (const std::string& source : {input, std::string()}) {
            // Cleared for each call, so that the EIO checked below comes from this one.
            errno = 0;
            EXPECT_EQ(velm62::text_to_html({"t", source, output, header, footer, "", ""}), code) << header << footer;
            EXPECT_EQ(errno, EIO);
        }
    }
}

} // namespace
