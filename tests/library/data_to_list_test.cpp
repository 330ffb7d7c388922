// What datalist writes: lists from item files and generated lists.
#include "case_names.h"
#include "temp_dir.h"
#include "velm62/conversions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using velm62::DataToListRequest;
using velm62::ItemSeparation;
using velm62::ItemSource;
using velmora::test::crlf;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

using velmora::test::PrintTo;

struct ListCase {
    const char* name;
    DataToListRequest request; // input and output are filled in by the test
    std::string items;         // the item file's contents
    std::string html;          // with "\n" for CR LF
    // What data_to_list returns: the number of items. Text before the first item is not counted.
    int count;
};

// The start number is left unset: for an ordered list split at numerals it comes from the file's
// first number.
DataToListRequest from_file(bool ordered, int style, ItemSeparation separation)
{
    DataToListRequest r;
    r.ordered = ordered;
    r.list_style = style;
    r.source = ItemSource::file;
    r.separation = separation;
    return r;
}

// Sets the count and the start number that a file would otherwise supply; the separation stays at
// its default, as there are no lines to split.
DataToListRequest generated(bool ordered, int style, ItemSource source, int items, int start)
{
    DataToListRequest r;
    r.ordered = ordered;
    r.list_style = style;
    r.source = source;
    r.number_of_items = items;
    r.start_number = start;
    return r;
}

// Takes the request by value and returns the changed copy, so it can be wrapped around the two
// functions above inside the list of cases.
DataToListRequest with(DataToListRequest r, bool wrapper, bool center)
{
    r.add_wrapper = wrapper;
    r.center = center;
    return r;
}

class Lists : public testing::TestWithParam<ListCase> {};

TEST_P(Lists, WriteTheExpectedHtml)
{
    const ListCase& c = GetParam();
    TempDir dir;
    DataToListRequest request = c.request;
    // Written for the generated lists too, then empty. The name items.txt appears in the title of
    // the wrapper page, so it cannot be changed here alone.
    request.input = dir.write("items.txt", c.items);
    request.output = dir.file("list.htm");
    EXPECT_EQ(velm62::data_to_list(request), c.count);
    EXPECT_EQ(read_file(request.output), crlf(c.html));
}

// With numerals a line starts an item if it begins with a number from 1 up and a dot: "3.5 kg"
// becomes the item "5 kg" without its "5", that is "kg", while "0. zero" is joined to the item
// before it. Lines that start no item are added after one space. The start attribute is written
// only for ordered lists and only if it is not 1, so 12 gives start="12". Generated labels count
// from 1 whatever the start: a list from 5 still begins with "Item 1". A style outside the range
// gives no type, and markup in items is passed through unescaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lists,
    testing::Values(
        ListCase{"WorkedExample", from_file(true, 0, ItemSeparation::numerals), "12. Apples\n    fresh\n13. Pears\n",
                 "\n<ol start=\"12\">\n<li>Apples fresh\n<li>Pears\n</ol>\n", 2},
        ListCase{"EachLine", from_file(false, 0, ItemSeparation::lines), "  a  \n\n\t\nb\r\n",
                 "\n<ul>\n<li>a\n<li>b\n</ul>\n", 2},
        ListCase{"BlankLines", from_file(false, 0, ItemSeparation::blank_lines), "a\nb\n\n\nc\n",
                 "\n<ul>\n<li>a b\n<li>c\n</ul>\n", 2},
        ListCase{"NumeralsOneToNineStartItems", from_file(false, 0, ItemSeparation::numerals),
                 "1. one\n0. zero\n3.5 kg\n", "\n<ul>\n<li>one 0. zero\n<li>kg\n</ul>\n", 2},
        ListCase{"OrderedNumeralsStartAtTheFirstNumber", from_file(true, 0, ItemSeparation::numerals),
                 "intro\n  7. seven\n8. eight\n", "\n<ol start=\"7\"> intro\n<li>seven\n<li>eight\n</ol>\n", 2},
        ListCase{"OrderedNumeralsFromOne", from_file(true, 0, ItemSeparation::numerals), "1. a\n2. b\n",
                 "\n<ol>\n<li>a\n<li>b\n</ol>\n", 2},
        ListCase{"Asterisks", from_file(false, 0, ItemSeparation::asterisks), "** note\n5 apples\n* x\n",
                 "\n<ul>\n<li>note 5 apples\n<li>x\n</ul>\n", 2},
        ListCase{"MarkupAndPercentSignsUnchanged", from_file(false, 0, ItemSeparation::lines), "<b>50%</b> & co\n",
                 "\n<ul>\n<li><b>50%</b> & co\n</ul>\n", 1},
        ListCase{"EmptyFile", from_file(true, 1, ItemSeparation::lines), "", "\n<ol>\n</ol>\n", 0},
        ListCase{"UnorderedDisc", from_file(false, 1, ItemSeparation::lines), "a\n",
                 "\n<ul type=\"disc\">\n<li>a\n</ul>\n", 1},
        ListCase{"UnorderedSquare", from_file(false, 3, ItemSeparation::lines), "a\n",
                 "\n<ul type=\"square\">\n<li>a\n</ul>\n", 1},
        ListCase{"OrderedDecimalHasNoType", from_file(true, 1, ItemSeparation::lines), "a\n", "\n<ol>\n<li>a\n</ol>\n",
                 1},
        ListCase{"OrderedRoman", from_file(true, 2, ItemSeparation::lines), "a\n", "\n<ol type=\"i\">\n<li>a\n</ol>\n",
                 1},
        ListCase{"OrderedUpperLetters", from_file(true, 5, ItemSeparation::lines), "a\n",
                 "\n<ol type=\"A\">\n<li>a\n</ol>\n", 1},
        ListCase{"StyleOutOfRangeHasNoType", from_file(false, 9, ItemSeparation::lines), "a\n",
                 "\n<ul>\n<li>a\n</ul>\n", 1},
        ListCase{"GeneratedNumberedFromFive", generated(true, 0, ItemSource::numbered, 3, 5), "",
                 "\n<ol start=\"5\">\n<li> Item 1\n<li> Item 2\n<li> Item 3\n</ol>\n", 3},
        ListCase{"GeneratedBlank", generated(true, 1, ItemSource::blank, 2, 1), "", "\n<ol>\n<li>\n<li>\n</ol>\n", 2},
        ListCase{"UnorderedNeverHasAStart", generated(false, 0, ItemSource::blank, 1, 5), "", "\n<ul>\n<li>\n</ul>\n",
                 1},
        ListCase{"WrapperOfOneGeneratedItem", with(generated(true, 0, ItemSource::blank, 1, 1), true, false), "",
                 "<html>\n<head><title>\nOrdered list of 1 item.\n</title></head>\n<body>\n"
                 "\n<ol>\n<li>\n</ol>\n\n</body></html>\n",
                 1},
        ListCase{"WrapperOfItemsFromAFile", with(from_file(false, 0, ItemSeparation::lines), true, false), "a\n",
                 "<html>\n<head><title>\nUnordered list formed from items in items.txt.\n</title></head>\n"
                 "<body>\n\n<ul>\n<li>a\n</ul>\n\n</body></html>\n",
                 1},
        ListCase{"Centred", with(from_file(false, 0, ItemSeparation::lines), false, true), "a\n",
                 "\n<center>\n<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n<tr><td>\n"
                 "\n<ul>\n<li>a\n</ul>\n\n</td></tr></table>\n</center>\n",
                 1}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST(DataToList, FileErrors)
{
    TempDir dir;
    DataToListRequest request = from_file(false, 0, ItemSeparation::lines);
    request.input = dir.file("missing.txt");
    // Filled beforehand, so that the next check can tell an output left alone from one emptied or
    // created.
    request.output = dir.write("list.htm", "keep me");
    // Errors come back through the same return value as the item count, so a caller has to test
    // for the codes before using the result as a count.
    EXPECT_EQ(velm62::data_to_list(request), VELM62_INPUT_NOT_OPENED);
    EXPECT_EQ(read_file(request.output), "keep me");

    request.input = dir.write("items.txt", "a\n");
    // The folder does not exist and is not created for the output; the input is now good, so only
    // the output can fail.
    request.output = dir.file("no/folder/list.htm");
    EXPECT_EQ(velm62::data_to_list(request), VELM62_OUTPUT_NOT_OPENED);

    // A generated list reads no input file.
    request = generated(false, 0, ItemSource::blank, 2, 1);
    request.input = dir.file("missing.txt");
    request.output = dir.file("list.htm");
    // The same missing path that gave VELM62_INPUT_NOT_OPENED above now does no harm: the result
    // is the count asked for.
    EXPECT_EQ(velm62::data_to_list(request), 2);
}

} // namespace
