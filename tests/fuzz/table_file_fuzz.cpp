// Fuzzes the table file reader and writer, and the Table Creator's edits of a
// loaded design. The input is the text of a table file; after a NUL byte
// follow edits, four bytes each, made as the window makes them: the cell
// dialog's span change (only when the admission test lets it through), a
// copy, a new table size, or place markers turned on or off.
//
// Checked: whatever the reader accepts is a sound design; every edit keeps
// it sound; the edited table saved to a file loads back, and writing what
// was loaded gives the same text; and its HTML is made.
#include "fuzz_files.h"
#include "table/table_file.h"
#include "table/table_html_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using velmora::CellPosition;
using velmora::TableDesign;

[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "table file: %s: %s\n", what, detail.c_str());
    std::abort();
}

// A position inside the current size, as the copy dialog's row and column
// lists offer it (a covered cell too).
CellPosition position(const TableDesign& design, unsigned row, unsigned col)
{
    return {1 + static_cast<int>(row % static_cast<unsigned>(design.intNumRows)),
            1 + static_cast<int>(col % static_cast<unsigned>(design.intNumCols))};
}

// The visible cell a click at (row, col) of the current size reaches.
CellPosition clicked(const TableDesign& design, unsigned row, unsigned col)
{
    const CellPosition at = position(design, row, col);
    return design.owner_of(at.row, at.col);
}

// One edit from four bytes; returns its name for the report.
const char* edit(TableDesign& design, const std::uint8_t* bytes)
{
    const CellPosition at = clicked(design, bytes[1], bytes[2]);
    switch (bytes[0] % 4) {
    case 0: {
        // The span lists offer 1 up to the table's last row and column.
        const int row_span = 1 + bytes[3] % (design.intNumRows - at.row + 1);
        const int col_span = 1 + bytes[3] / 16 % (design.intNumCols - at.col + 1);
        if (!design.span_conflict(at.row, at.col, row_span, col_span))
            design.change_span(at.row, at.col, row_span, col_span);
        return "span change";
    }
    case 1: {
        const velmora::CopiedSettings settings{(bytes[3] & 1) != 0, (bytes[3] & 2) != 0,  (bytes[3] & 4) != 0,
                                               (bytes[3] & 8) != 0, (bytes[3] & 16) != 0, (bytes[3] & 32) != 0};
        const auto target = static_cast<velmora::CopyTarget>(bytes[0] / 4 % 4);
        design.copy_cell(at, settings, target, position(design, bytes[3], bytes[0] / 16));
        return "copy";
    }
    case 2:
        // Any size, also outside 1 to 20, which is clamped.
        design.FitCellsToGrid(static_cast<std::int8_t>(bytes[1]), static_cast<std::int8_t>(bytes[2]));
        return "new size";
    default: design.ApplyPlaceMarkers((bytes[3] & 1) != 0); return "place markers";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end_of_file = std::min(input.find('\0'), input.size());
    auto first = velmora::read_table_file_text(input.substr(0, end_of_file));
    auto* table = std::get_if<velmora::TableFile>(&first);
    if (table == nullptr) return 0;
    if (!table->design.is_sound()) fail("a design read is not sound", std::string(input.substr(0, end_of_file)));

    const std::uint8_t* edits = data + end_of_file + 1;
    for (std::size_t left = end_of_file < size ? size - end_of_file - 1 : 0; left >= 4; left -= 4, edits += 4) {
        const char* name = edit(table->design, edits);
        if (!table->design.is_sound()) fail("an edit broke the design", name);
    }

    const std::string path = velmora::fuzz::path("table.tbl");
    if (!velmora::SaveTableFile(path, *table)) fail("the table was not saved", path);
    const auto loaded = velmora::LoadTableFile(path);
    if (const auto* reason = std::get_if<std::string>(&loaded)) fail("the saved table is refused", *reason);
    const std::string text = velmora::table_file_text(*table);
    if (velmora::table_file_text(std::get<velmora::TableFile>(loaded)) != text) fail("loaded, the table differs", text);

    if (velmora::table_html(table->design, table->options).empty()) fail("no HTML was made", text);
    return 0;
}
