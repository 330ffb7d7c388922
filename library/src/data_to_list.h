// Data to List: an ordered or unordered HTML list, of items read from a file
// or generated blank.
#pragma once

#include "input_decoding.h"

#include <string>

namespace velm62 {

enum class ItemSource { blank = 0, numbered = 1, file = 2 };
enum class ItemSeparation { lines = 0, blank_lines = 1, numerals = 2, asterisks = 3 };

struct DataToListRequest {
    std::string input;  // read only for items from a file
    std::string output;
    bool ordered = false;
    int list_style = 0;  // 0 no type; 1 to 5 as offered for the list's kind
    ItemSource source = ItemSource::blank;
    int number_of_items = 0;  // generated items
    int start_number = 1;     // first number of a generated ordered list
    ItemSeparation separation = ItemSeparation::lines;
    bool add_wrapper = false;
    bool center = false;
    InputEncoding encoding = InputEncoding::windows1252;  // of the input file
    PageEncoding page_encoding = PageEncoding::windows1252;
};

// The number of list items written, -1 input not opened, -2 output not opened,
// -8 input not read.
int data_to_list(const DataToListRequest& request);

} // namespace velm62
