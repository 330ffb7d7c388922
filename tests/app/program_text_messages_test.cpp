// The message shown when the program texts cannot be loaded, for each result
// of the component: a bad line is named with its kind and its true number.
#include "case_names.h"
#include "common/program_text_store.h"
#include "pluvex6.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::PrintTo;

// Runs one comparison for each row of a table that pairs a result code with the full message
// expected for it. A code can carry both a kind of fault and a line number, packed in one of two
// ways, and the rows cover both ways as well as the plain codes.
struct MessageCase {
    const char* name;
    int result;
    const char* message;
};

class ProgramTextMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(ProgramTextMessages, NameTheFault)
{
    // Each call gets the same path, but only the PLUVEX6_NOT_OPENED row expects to find it in the
    // message, after a CR LF.
    EXPECT_EQ(velmora::program_text_failure_message(GetParam().result, "/p/velm_text.dat").toStdString(),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramTextMessages,
    testing::Values(MessageCase{"TooLongAtLine100", PLUVEX6_TEXT_TOO_LONG_AT - 100, "String too long at line 100."},
                    MessageCase{"MissingAtLine1", PLUVEX6_MISSING_TEXT_AT - 1, "Missing string at line 1."},
                    MessageCase{"DuplicateAtLine500", PLUVEX6_DUPLICATE_AT - 500,
                                "Duplicate in program text at line 500."},
                    MessageCase{"MissingBeyondLine500", -(PLUVEX6_FAR_MISSING_TEXT* PLUVEX6_FAR_LINE + 600),
                                "Missing string at line 600."},
                    MessageCase{"TooLongBeyondLine500", -(PLUVEX6_FAR_TEXT_TOO_LONG* PLUVEX6_FAR_LINE + 501),
                                "String too long at line 501."},
                    MessageCase{"DuplicateFarAway", -(PLUVEX6_FAR_DUPLICATE* PLUVEX6_FAR_LINE + 12345),
                                "Duplicate in program text at line 12345."},
                    MessageCase{"DataFileNotOpened", PLUVEX6_NOT_OPENED,
                                "Cannot open file containing program text.\r\n/p/velm_text.dat"},
                    MessageCase{"NothingRead", PLUVEX6_NOTHING_READ, "No program text was read."},
                    MessageCase{"TooMuchText", PLUVEX6_TOO_MUCH_TEXT, "Too much program text."},
                    MessageCase{"EmptyFile", PLUVEX6_EMPTY_FILE, "File is empty."},
                    MessageCase{"ReadError", PLUVEX6_READ_ERROR, "Error reading file."},
                    MessageCase{"OutOfMemory", PLUVEX6_OUT_OF_MEMORY, "General memory allocation error."},
                    // A code the component does not return.
                    MessageCase{"OtherCode", -5, "Error -5"}));

} // namespace
