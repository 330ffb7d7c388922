// The message shown when the program texts cannot be loaded, for each result
// of the component: a bad line is named with its kind and its true number.
#include "common/program_text_store.h"
#include "case_names.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::PrintTo;

struct MessageCase {
    const char* name;
    int result;
    const char* message;
};

class ProgramTextMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(ProgramTextMessages, NameTheFault)
{
    EXPECT_EQ(velmora::program_text_failure_message(GetParam().result, "/p/velm_text.dat").toStdString(),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramTextMessages,
    testing::Values(MessageCase{"TooLongAtLine100", -1100, "String too long at line 100."},
                    MessageCase{"MissingAtLine1", -501, "Missing string at line 1."},
                    MessageCase{"DuplicateAtLine500", -2000, "Duplicate in program text at line 500."},
                    MessageCase{"MissingBeyondLine500", -(100000000 + 600), "Missing string at line 600."},
                    MessageCase{"TooLongBeyondLine500", -(200000000 + 501), "String too long at line 501."},
                    MessageCase{"DuplicateFarAway", -(300000000 + 12345), "Duplicate in program text at line 12345."},
                    MessageCase{"DataFileNotOpened", -1, "Cannot open file containing program text.\r\n/p/velm_text.dat"},
                    MessageCase{"OtherCode", -5, "Error -5"}));

} // namespace
