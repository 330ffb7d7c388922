/*
 * Declares the options of the table subcommand and turns their parsed values into library
 * requests. add_to binds the options to members of this object, so the object must stay where it
 * is from add_to through parsing to run. Values are checked while the command line is parsed,
 * which is why run reads the width, border and cell sizes without a path for malformed text. run
 * puts the settings shared by the files into one request, and its callback completes a copy of
 * that with the input, encoding and output of the file at hand.
 */
#include "commands/table_command.h"

#include "options/help_format.h"
#include "options/option_checks.h"
#include "outcomes/result_captions.h"
#include "velm62.h"
#include "velm62/conversions.h"

namespace velmora::cli {

CLI::App* TableCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("table", "Convert delimited data files into HTML tables");
    command->footer("An empty data file gives an empty table, \"HTML written for a table with 0 rows and 0 "
                    "columns.\", written like any other (exit status 0).");
    files.add_to(*command, "data files to convert");
    // The separator is kept as a character code, so the words are mapped to characters before the
    // value is stored. The default is given as a word too, because capturing the member would show
    // the number 44 in the help instead of comma.
    command->add_option("--separator", separator, "what separates the values of a line")
        ->transform(one_of({{"comma", ','}, {"semicolon", ';'}, {"space", ' '}, {"tab", '\t'}}))
        ->type_name("comma|semicolon|space|tab")
        ->default_str("comma")
        ->group(option_group::input);
    CLI::Option* csv_option =
        command->add_flag("--csv", csv, "read the data as CSV, as spreadsheets save it (quoted fields)")
            ->group(option_group::input);
    // Without --csv this flag is refused during parsing, so run can copy both flags without
    // checking the pair.
    command->add_flag("--header-row", header_row, "with --csv: the first record holds the table's headings")
        ->needs(csv_option)
        ->group(option_group::input);
    // These values stay text because each may be the word none as well as a number. The default
    // shown in the help is read from the member at this moment, so a changed initialiser in the
    // struct shows up here by itself.
    const auto layout = [&](const std::string& name, std::string& value, const std::string& help,
                            const CLI::Validator& values, const std::string& value_name) {
        command->add_option(name, value, help)
            ->check(values)
            ->type_name(value_name)
            ->capture_default_str()
            ->group(option_group::table_layout);
    };
    layout("--width", width, "the table's width: 50 to 1000 pixels or 5% to 100%", table_width(), "N|N%|none");
    layout("--border", border, "the border in pixels, 0 to 100", number_or_none(0, 100), "N|none");
    layout("--cellpadding", cell_padding, "the cell padding in pixels, 0 to 100", number_or_none(0, 100), "N|none");
    layout("--cellspacing", cell_spacing, "the cell spacing in pixels, 0 to 100", number_or_none(0, 100), "N|none");
    command->add_option("--padding", padding_spaces, "N non-breaking spaces, 0 to 12, on each side of a cell's text")
        ->transform(whole_number(0, 12))
        ->type_name("N")
        ->capture_default_str()
        ->group(option_group::table_layout);
    command->add_flag("--center-text", center_text, "centre the cells other than numbers")
        ->group(option_group::table_layout);
    command->add_flag("--center-table", center_table, "centre the table")->group(option_group::table_layout);
    // A transform, not a check: colour_text rewrites the digits in upper case, and a check would
    // drop that change.
    command->add_option("--text-color", text_colour, "text colour of the cells (default: the page's)")
        ->transform(colour_text())
        ->type_name("#RRGGBB")
        ->group(option_group::table_layout);
    command->add_option("--background-color", background_colour, "background colour of the table (default: the page's)")
        ->transform(colour_text())
        ->type_name("#RRGGBB")
        ->group(option_group::table_layout);
    command->add_flag("--wrapper", add_wrapper, "write a minimal HTML page around the table")
        ->group(option_group::table_layout);
    encoding.add_to(*command);
    page_encoding.add_to(*command, true);
    files.check_when_parsed(*command);
    return command;
}

int TableCommand::run() const
{
    // One option becomes two request fields: "80%" gives 80 and false, "600" gives 600 and true,
    // and "none" gives -1 with true.
    const TableWidth table = read_table_width(width);
    velm62::DataToTableRequest request;
    request.separator = separator;
    request.padding_spaces = padding_spaces;
    request.add_wrapper = add_wrapper;
    request.center_text = center_text;
    request.center_table = center_table;
    request.text_colour = text_colour;
    request.background_colour = background_colour;
    request.width = table.width;
    request.width_in_pixels = table.in_pixels;
    request.border = read_number_or_none(border);
    request.cell_padding = read_number_or_none(cell_padding);
    request.cell_spacing = read_number_or_none(cell_spacing);
    request.page_encoding = page_encoding.of_converted_page();
    request.csv = csv;
    request.header_row = header_row;

    // The list is empty because a table request names no file to read besides its input.
    return convert_each(files, {}, [&](const Job&, const ConversionFiles& file) {
        // A copy for each call keeps the shared request free of one file's paths and encoding.
        velm62::DataToTableRequest r = request;
        r.input = file.input;
        r.encoding = encoding.of_input(file.input);
        r.output = file.page;
        const velm62::DataToTableResult result = velm62::data_to_table(r);
        // This code is the one case whose caption needs a line number; the others are described by
        // the code and the size of the table.
        const std::string caption = result.code == VELM62_TOO_MANY_FIELDS
                                        ? too_many_fields_caption(result.line)
                                        : table_result_caption(result.code, result.size.rows, result.size.columns);
        return library_outcome(made_page(Converter::data_to_table, result.code), caption, result.code);
    });
}

} // namespace velmora::cli
