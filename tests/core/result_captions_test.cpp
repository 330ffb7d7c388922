// The result sentences of every tool, and which results leave a page to view.
#include "outcomes/result_captions.h"

#include "velm62.h"

#include <gtest/gtest.h>

namespace {

// Pins the sentence shown for each tool's result and the decision whether a result left a page to
// view. One integer carries success, failure codes and, for lists and tables, counts or a size, so
// the same number can mean different things to different tools. Failure codes are taken by name
// from velm62.h, which keeps these tests valid if their numbers change, while counts and sizes are
// written as plain numbers.
TEST(ResultCaptions, TextToHtml)
{
    // A header or footer that could not be opened is reported together with the standard one used
    // instead, whereas one that could not be read has a sentence without that addition.
    for (const auto& [code, caption] : std::vector<std::pair<int, std::string>>{
             {0, "Conversion successful."},
             {VELM62_INPUT_NOT_OPENED, "Could not open input file."},
             {VELM62_OUTPUT_NOT_OPENED, "Could not open output file."},
             {VELM62_HEADER_NOT_OPENED, "Could not open header file (standard header used)."},
             {VELM62_FOOTER_NOT_OPENED, "Could not open footer file (standard footer used)."},
             {VELM62_HEADER_AND_FOOTER_NOT_OPENED,
              "Could not open header file or footer file (standard header and footer used)."},
             {VELM62_INPUT_IS_HTML,
              "Input file contains \"<HTML>\" so appears to be HTML, not text. No output file created."},
             {VELM62_INPUT_IS_X_HTML,
              "Input file contains \"<X-HTML>\" so appears to be HTML, not text. No output file created."},
             {VELM62_INPUT_NOT_READ, "Could not read input file."},
             {VELM62_HEADER_NOT_READ, "Could not read header file."},
             {VELM62_FOOTER_NOT_READ, "Could not read footer file."},
             {VELM62_PARAMETER_OUT_OF_RANGE, "An option is outside its range. No output file created."},
         }) {
        EXPECT_EQ(velmora::text_to_html_result_caption(code), caption) << code;
    }
}

TEST(ResultCaptions, Template)
{
    // A template has no input file, so the input codes are absent from this table. Success has its
    // own sentence here; the header and footer sentences match those of the text conversion.
    for (const auto& [code, caption] : std::vector<std::pair<int, std::string>>{
             {0, "HTML template file successfully created."},
             {VELM62_OUTPUT_NOT_OPENED, "Could not open output file."},
             {VELM62_HEADER_NOT_OPENED, "Could not open header file (standard header used)."},
             {VELM62_FOOTER_NOT_OPENED, "Could not open footer file (standard footer used)."},
             {VELM62_HEADER_AND_FOOTER_NOT_OPENED,
              "Could not open header file or footer file (standard header and footer used)."},
             {VELM62_HEADER_NOT_READ, "Could not read header file."},
             {VELM62_FOOTER_NOT_READ, "Could not read footer file."},
         }) {
        EXPECT_EQ(velmora::template_result_caption(code), caption) << code;
    }
}

TEST(ResultCaptions, CodeToHtml)
{
    // This tool is tested with success and the three file failures; it shares their wording with
    // the text conversion.
    EXPECT_EQ(velmora::code_to_html_result_caption(0), "Conversion successful.");
    EXPECT_EQ(velmora::code_to_html_result_caption(VELM62_INPUT_NOT_OPENED), "Could not open input file.");
    EXPECT_EQ(velmora::code_to_html_result_caption(VELM62_OUTPUT_NOT_OPENED), "Could not open output file.");
    EXPECT_EQ(velmora::code_to_html_result_caption(VELM62_INPUT_NOT_READ), "Could not read input file.");
}

TEST(ResultCaptions, List)
{
    // A positive result is the number of items and goes into the sentence; the flag chooses
    // "ordered" or "unordered". One item takes the singular.
    EXPECT_EQ(velmora::list_result_caption(12, false), "HTML written for an unordered list with 12 items.");
    EXPECT_EQ(velmora::list_result_caption(1, true), "HTML written for an ordered list with 1 item.");
    // For a list, 0 is not plain success: it means that no item was found, and the sentence says
    // so.
    EXPECT_EQ(velmora::list_result_caption(0, true), "No list items found in input file.");
    EXPECT_EQ(velmora::list_result_caption(VELM62_INPUT_NOT_OPENED, true), "Could not open input file.");
    EXPECT_EQ(velmora::list_result_caption(VELM62_OUTPUT_NOT_OPENED, false), "Could not open output file.");
    EXPECT_EQ(velmora::list_result_caption(VELM62_INPUT_NOT_READ, false), "Could not read input file.");
}

TEST(ResultCaptions, Table)
{
    // Rows and columns are passed beside the code and appear in the sentence when the code is 0.
    // Singular and plural are chosen for each of them: 1 row, but 0 rows and 3 rows.
    EXPECT_EQ(velmora::table_result_caption(0, 3, 4), "HTML written for a table with 3 rows and 4 columns.");
    EXPECT_EQ(velmora::table_result_caption(0, 1, 1), "HTML written for a table with 1 row and 1 column.");
    EXPECT_EQ(velmora::table_result_caption(0, 0, 0), "HTML written for a table with 0 rows and 0 columns.");
    EXPECT_EQ(velmora::table_result_caption(VELM62_INPUT_NOT_OPENED, 0, 0), "Could not open input file.");
    EXPECT_EQ(velmora::table_result_caption(VELM62_PARAMETER_OUT_OF_RANGE, 0, 0),
              "An option is outside its range. No output file created.");
    // Without a line number the sentence speaks of "A record"; too_many_fields_caption below gets
    // the line and names it.
    EXPECT_EQ(velmora::table_result_caption(VELM62_TOO_MANY_FIELDS, 0, 0),
              "A record has more than 16384 fields, more columns than a table takes. No output file created.");
    EXPECT_EQ(velmora::too_many_fields_caption(20001),
              "The record on line 20001 has more than 16384 fields, more columns than a table takes. No output file "
              "created.");
    // A table's size travels in one number. 352 comes apart as 3 rows and 52 columns, which fits 3
    // * 100 + 52.
    const velmora::PackedTableSize size = velmora::unpack_table_size(352);
    EXPECT_EQ(size.rows, 3);
    EXPECT_EQ(size.columns, 52);
}

// The page tools count a header or footer that could not be opened as no
// page, although the library wrote one; a list needs an item.
TEST(ResultCaptions, WhichResultsMadeAPage)
{
    using velmora::Converter;
    // One row per tool: results that must count as a page, and results that must not.
    struct Case {
        Converter converter;
        std::vector<int> made;
        std::vector<int> not_made;
    };
    // The tool decides what 0 means: for a list it stands among the results without a page, for
    // the other four among those with one. Lists also accept positive counts such as 999, and
    // tables accept sizes such as 101.
    for (const Case& c : std::vector<Case>{
             {Converter::html_template,
              {0},
              {VELM62_OUTPUT_NOT_OPENED, VELM62_HEADER_NOT_OPENED, VELM62_FOOTER_NOT_OPENED,
               VELM62_HEADER_AND_FOOTER_NOT_OPENED, VELM62_HEADER_NOT_READ, VELM62_FOOTER_NOT_READ,
               VELM62_PARAMETER_OUT_OF_RANGE}},
             {Converter::text_to_html,
              {0},
              {VELM62_INPUT_NOT_OPENED, VELM62_OUTPUT_NOT_OPENED, VELM62_HEADER_NOT_OPENED, VELM62_FOOTER_NOT_OPENED,
               VELM62_HEADER_AND_FOOTER_NOT_OPENED, VELM62_INPUT_IS_HTML, VELM62_INPUT_IS_X_HTML, VELM62_INPUT_NOT_READ,
               VELM62_HEADER_NOT_READ, VELM62_FOOTER_NOT_READ, VELM62_PARAMETER_OUT_OF_RANGE}},
             {Converter::code_to_html,
              {0},
              {VELM62_INPUT_NOT_OPENED, VELM62_OUTPUT_NOT_OPENED, VELM62_INPUT_NOT_READ,
               VELM62_PARAMETER_OUT_OF_RANGE}},
             {Converter::data_to_list,
              {1, 999},
              {0, VELM62_INPUT_NOT_OPENED, VELM62_OUTPUT_NOT_OPENED, VELM62_INPUT_NOT_READ,
               VELM62_PARAMETER_OUT_OF_RANGE}},
             {Converter::data_to_table,
              {0, 101, 2000},
              {VELM62_INPUT_NOT_OPENED, VELM62_OUTPUT_NOT_OPENED, VELM62_INPUT_NOT_READ, VELM62_TOO_MANY_FIELDS,
               VELM62_PARAMETER_OUT_OF_RANGE}},
         }) {
        // The result is printed on failure, because one row tries several of them.
        for (int result : c.made) EXPECT_TRUE(velmora::made_page(c.converter, result)) << result;
        for (int result : c.not_made) EXPECT_FALSE(velmora::made_page(c.converter, result)) << result;
    }
}

} // namespace
