// The rows of a table read as CSV (RFC 4180): a field in double quotes may
// hold the separator, "" for a quote and line breaks; every field's text is
// escaped; the first record may be a header row.
#pragma once

#include "file_io.h"
#include "velm62/conversions.h"

#include <cstdint>

namespace velm62 {

// What reading the records found: the table's size, or the line on which the
// first record of more than VELM62_MOST_CSV_FIELDS fields begins (0 when
// there is none), where reading stopped.
struct CsvTable {
    TableSize size;
    std::uint64_t too_wide_record_line = 0;
};

// Reads the records to find the table's size (columns: the longest record's
// fields), writing nothing.
CsvTable measure_csv(InputFile& in, char separator);

// Writes the rows of the input as table rows, every row with at least columns
// cells: as many as the longest record has fields, found by measure_csv (0
// when the input cannot be read twice, a pipe: the longest so far).
CsvTable write_csv_rows(InputFile& in, OutputFile& out, const DataToTableRequest& request, int columns);

} // namespace velm62
