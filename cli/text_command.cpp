#include "text_command.h"

#include "output_files.h"
#include "result_captions.h"
#include "text_helpers.h"
#include "text_to_html.h"

namespace velmora::cli {

CLI::App* TextCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("text", "Convert text files (notes, e-mail) into HTML pages");
    command->add_option("INPUT", inputs, "Text files to convert")->required();
    CLI::Option* single = command->add_option("-o,--output", output, "Output file (one input only)");
    CLI::Option* folder = command->add_option("--out-dir", out_dir, "Folder for the output files");
    single->excludes(folder);
    add_page_options(*command, page);
    command->callback([this] {
        if (!output.empty() && inputs.size() > 1)
            throw CLI::ValidationError("--output", "takes one input file; use --out-dir for several");
    });
    return command;
}

int TextCommand::run() const
{
    int status = 0;
    for (const std::string& input : inputs) {
        const std::string output_path = output_path_for(input, output, out_dir);
        const std::string refusal = refusal_to_write(output_path, {input, page.header, page.footer}, page.force);
        if (!refusal.empty()) {
            print_outcome(input, output_path, refusal);
            status = 1;
            continue;
        }
        const int code = write_through_temporary(output_path, [&](const std::string& temporary) {
            return velm62::text_to_html({std::string(velm62::file_name_part(output_path)), input, temporary,
                                         page.header, page.footer, page.text_colour, page.background_colour});
        });
        print_outcome(input, output_path, text_to_html_result_caption(code));
        if (code != 0) status = 1;
    }
    return status;
}

} // namespace velmora::cli
