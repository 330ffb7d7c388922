/*
 * Converts delimited data files into HTML tables from the command line. add_to binds the options
 * to members, so parsing fills the object, and the callback then settles and checks the list of
 * inputs. run relies on that having happened: it gathers the settings common to the whole run into
 * one request, then completes a copy of it for each file inside convert_each. The library's result
 * code and table size become the caption and outcome of that file.
 */
#include "table_command.h"

#include "data_to_table.h"
#include "option_checks.h"
#include "outcomes/result_captions.h"
#include "velm62.h"

namespace velmora::cli {

CLI::App* TableCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("table", "Convert delimited data files into HTML tables");
    command->footer("An empty data file gives an empty table, \"HTML written for a table with 0 rows and 0 "
                    "columns.\", written like any other (exit status 0).");
    files.add_to(*command, "Data files to convert");
    // The transform swaps the typed name for its character before it is stored, so "semicolon"
    // reaches separator as ';'. The default is named by hand so that the help shows a word rather
    // than a bare character.
    command->add_option("--separator", separator, "Value separator: comma, semicolon, space or tab")
        ->transform(one_of({{"comma", ','}, {"semicolon", ';'}, {"space", ' '}, {"tab", '\t'}}))
        ->type_name("NAME")
        ->default_str("comma");
    command->add_option("--padding", padding_spaces, "Non-breaking spaces on each side of a cell's text")
        ->transform(whole_number(0, 12))
        ->capture_default_str();
    command->add_flag("--wrapper", add_wrapper, "Write a minimal HTML page around the table");
    command->add_flag("--center-text", center_text, "Centre cells other than numbers");
    command->add_flag("--center-table", center_table, "Centre the table");
    command->add_option("--text-color", text_colour, "Text colour of the cells")->transform(colour_text());
    command->add_option("--background-color", background_colour, "Background colour of the table")
        ->transform(colour_text());
    // check only validates and leaves the text as typed, unlike the transforms above, so run still
    // has to parse this option and the three number options below.
    command->add_option("--width", width, "Table width: N pixels or N%")->check(table_width())->capture_default_str();
    command->add_option("--border", border, "Border in pixels")->check(number_or_none(0, 100))->capture_default_str();
    command->add_option("--cellpadding", cell_padding, "Cell padding in pixels")
        ->check(number_or_none(0, 100))
        ->capture_default_str();
    command->add_option("--cellspacing", cell_spacing, "Cell spacing in pixels")
        ->check(number_or_none(0, 100))
        ->capture_default_str();
    CLI::Option* csv_option =
        command->add_flag("--csv", csv,
                          "Read the data as CSV, as spreadsheets save it: a field in double quotes may hold the "
                          "separator, \"\" for a quote and line breaks; every field's text is escaped, backslashes "
                          "mean nothing, and every row gets as many cells as the longest");
    // needs makes the parser reject --header-row without --csv, which is why the --csv option is
    // kept in a variable.
    command->add_flag("--header-row", header_row, "With --csv: the first record's cells are the table's headings")
        ->needs(csv_option);
    encoding.add_to(*command);
    page_encoding.add_to(*command, true);
    // The parser runs this after the options are read, and it holds this, so the object must stay
    // in place until parsing ends. Standard input has to be filled in before the check, which
    // would otherwise look at a list still without it.
    command->callback([this] {
        files.read_standard_input_when_none_named();
        files.check();
    });
    return command;
}

int TableCommand::run() const
{
    // One width text supplies two request fields: the number, and whether it counts pixels or
    // percent.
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

    return convert_each(files, {}, [&](const Job&, const ConversionFiles& file) {
        // The shared request is captured by reference, so the paths and encoding of one file go
        // into a copy and cannot carry over to another.
        velm62::DataToTableRequest r = request;
        r.input = file.input;
        r.encoding = encoding.of_input(file.input);
        r.output = file.page;
        const velm62::DataToTableResult result = velm62::data_to_table(r);
        // Too many fields is the one result whose caption names a line of the data; the other
        // codes are described with the row and column counts.
        const std::string caption = result.code == VELM62_TOO_MANY_FIELDS
                                        ? too_many_fields_caption(result.line)
                                        : table_result_caption(result.code, result.size.rows, result.size.columns);
        return library_outcome(made_page(Converter::data_to_table, result.code), caption, result.code);
    });
}

} // namespace velmora::cli
