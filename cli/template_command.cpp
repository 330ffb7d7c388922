#include "template_command.h"

#include "output_files.h"
#include "result_captions.h"
#include "text_to_html.h"
#include "windows1252.h"

namespace velmora::cli {

CLI::App* TemplateCommand::add_to(CLI::App& app)
{
    CLI::App* command = app.add_subcommand("template", "Write an HTML page template");
    command->add_option("OUTPUT", output, "The page to write")->required();
    command->add_option("--title", title, "Page title");
    add_page_options(*command, page);
    return command;
}

int TemplateCommand::run() const
{
    const std::string refusal = refusal_to_write(output, {page.header, page.footer}, page.force);
    if (!refusal.empty()) {
        print_outcome("", output, refusal);
        return 1;
    }
    const int code = write_through_temporary(output, [&](const std::string& temporary) {
        return velm62::text_to_html({utf8_to_windows1252(title), "", temporary, page.header, page.footer,
                                     page.text_colour, page.background_colour});
    });
    print_outcome("", output, template_result_caption(code));
    return code == 0 ? 0 : 1;
}

} // namespace velmora::cli
