// The rows of a table read as CSV (RFC 4180): a field in double quotes may
// hold the separator, "" for a quote and line breaks; every field's text is
// escaped; the first record may be a header row.
#pragma once

#include "data_to_table.h"
#include "file_io.h"

namespace velm62 {

// Writes the rows of the input as table rows and returns the table's size.
// Every row gets as many cells as the longest record has fields (as many as
// the longest so far when the input cannot be read twice, a pipe).
TableSize write_csv_rows(InputFile& in, OutputFile& out, const DataToTableRequest& request);

} // namespace velm62
