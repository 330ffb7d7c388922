/*
 * Makes HTML lists from item files, or one blank list when --items is given. add_to ties the
 * options to the members and sets a callback that runs check after parsing, so run can count on a
 * valid style and on exactly one source: input files, or a number_of_items above 0. run puts the
 * common settings into one request, and its convert function completes a copy for each job, called
 * through run_jobs for a blank list and through convert_each for files.
 */
#include "commands/list_command.h"

#include "options/help_format.h"
#include "options/option_checks.h"
#include "outcomes/result_captions.h"
#include "velm62/conversions.h"

#include <algorithm>
#include <array>

namespace velmora::cli {

namespace {

// The style names in the order of the library's list styles.
constexpr std::array<std::string_view, 6> ordered_styles = {"unspecified", "1", "i", "I", "a", "A"};
// The position of a name is the number handed to the library, so neither array may be reordered.
// Position 1 is the style used when none is named.
constexpr std::array<std::string_view, 4> unordered_styles = {"unspecified", "disc", "circle", "square"};

template <std::size_t N>
int index_of(const std::array<std::string_view, N>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

CLI::App* ListCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("list", "Write HTML lists of the items in files, or blank lists");
    command->footer("A file in which no line makes an item gives no list: nothing is written and the outcome is "
                    "\"No list items found in input file.\" (exit status 1).");
    files.add_to(*command, "item files to read", false);
    // The names are turned into the numbers 0 to 3, which run casts to ItemSeparation, so they
    // must follow the order of that enum. The default is given as text because the help would
    // otherwise show a number.
    command->add_option("--split", separation, "how the items are told apart")
        ->transform(one_of({{"lines", 0}, {"blank", 1}, {"numerals", 2}, {"asterisks", 3}}))
        ->type_name("lines|blank|numerals|asterisks")
        ->default_str("lines")
        ->group(option_group::input);
    CLI::Option* items =
        command->add_option("--items", number_of_items, "write a blank list of N items, 1 to 999, to -o FILE")
            ->transform(whole_number(1, 999))
            ->type_name("N")
            ->group(option_group::input);
    command->add_flag("--ordered", ordered, "a numbered list (default: bullets)")->group(option_group::page);
    // The name cannot be checked here, because the valid ones depend on --ordered, which may come
    // later on the command line. check does it after parsing: "disc" with --ordered is refused.
    command
        ->add_option("--style", style,
                     "numbers 1, i, I, a or A (default: 1), bullets disc, circle or square (default: disc), or "
                     "unspecified")
        ->type_name("NAME")
        ->group(option_group::page);
    command->add_flag("--numbered", numbered, "blank items read \"Item 1\", \"Item 2\"...")
        ->needs(items)
        ->group(option_group::page);
    command->add_option("--start", start_number, "the first number of a blank ordered list, 1 to 999")
        ->transform(whole_number(1, 999))
        ->needs(items)
        ->type_name("N")
        ->capture_default_str()
        ->group(option_group::page);
    command->add_flag("--wrapper", add_wrapper, "write a minimal HTML page around the list")->group(option_group::page);
    command->add_flag("--center", center, "centre the list")->group(option_group::page);
    encoding.add_to(*command);
    page_encoding.add_to(*command, true);
    // A number_of_items of 0 means that --items was not given, since the option takes 1 to 999.
    // Standard input has to be dealt with before check, which refuses a command with neither
    // inputs nor --items.
    command->callback([this] {
        if (number_of_items == 0) files.read_standard_input_when_none_named();
        check();
    });
    return command;
}

void ListCommand::check() const
{
    files.check();
    if (number_of_items > 0 && !files.inputs.empty())
        throw CLI::ValidationError("--items", "makes a blank list and reads no input file");
    if (number_of_items > 0 && files.output.empty())
        throw CLI::ValidationError("--items", "needs the output file: -o FILE");
    if (number_of_items == 0 && files.inputs.empty())
        throw CLI::ValidationError("INPUT", "name item files, or make a blank list with --items N");
    if (style_index() < 0)
        throw CLI::ValidationError("--style", "\"" + style + "\" is not a style of " +
                                                  (ordered ? "ordered lists: unspecified, 1, i, I, a, A"
                                                           : "unordered lists: unspecified, disc, circle, square"));
}

int ListCommand::style_index() const
{
    // Without --style the result is 1, which is "1" for an ordered list and "disc" for bullets;
    // "unspecified", 0, has to be named.
    if (style.empty()) return 1;
    return ordered ? index_of(ordered_styles, style) : index_of(unordered_styles, style);
}

int ListCommand::run() const
{
    velm62::DataToListRequest request;
    request.ordered = ordered;
    request.list_style = style_index();
    request.separation = static_cast<velm62::ItemSeparation>(separation);
    request.add_wrapper = add_wrapper;
    request.center = center;
    // Captures request by reference, so it sees the source and page encoding that are filled in
    // further down, before the first call. Each call works on a copy, so the input, encoding and
    // output of one file do not carry over to the next.
    const auto convert = [&](const Job&, const ConversionFiles& file) {
        velm62::DataToListRequest r = request;
        r.input = file.input;
        r.encoding = encoding.of_input(file.input);
        r.output = file.page;
        const int result = velm62::data_to_list(r);
        return library_outcome(made_page(Converter::data_to_list, result), list_result_caption(result, ordered),
                               result);
    };

    if (number_of_items > 0) {
        request.source = numbered ? velm62::ItemSource::numbered : velm62::ItemSource::blank;
        request.number_of_items = number_of_items;
        request.start_number = start_number;
        // A blank list is made from no file.
        request.page_encoding = page_encoding.of_page_of_no_file();
        // The job has an empty input name, and check has made sure that files.output is not empty.
        return run_jobs({Job{"", files.output}}, {}, {.force = files.force, .quiet = files.quiet}, convert);
    }
    request.source = velm62::ItemSource::file;
    request.page_encoding = page_encoding.of_converted_page();
    // Numbered items read the first item's number before the list.
    const bool reads_twice = ordered && request.separation == velm62::ItemSeparation::numerals;
    return convert_each(files, {}, convert, reads_twice);
}

} // namespace velmora::cli
