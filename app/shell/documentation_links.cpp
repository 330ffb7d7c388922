// The links to each tool's user guide, and opening them in the browser.
#include "shell/main_window.h"

#include "platform/platform.h"
#include "shell/link_label.h"

#include <QDir>
#include <QLabel>
#include <QUrl>

namespace velmora {

namespace {

QString guide_page(Tool tool)
{
    switch (tool) {
    case Tool::html_template: return "/html/templ.htm";
    case Tool::text_to_html: return "/html/txt2h.htm";
    case Tool::code_to_html: return "/html/c2h.htm";
    case Tool::data_to_list: return "/html/datalist.htm";
    case Tool::data_to_table: return "/html/datatabl.htm";
    case Tool::table_creator: return "/html/table.htm";
    }
    return {};
}

} // namespace

QString documentation_address(Tool tool, const QString& host, const QString& program_folder)
{
    if (!host.isEmpty()) return "http://" + host + guide_page(tool);
    // Without a documentation host, the guides installed with the program.
    return QUrl::fromLocalFile(QDir(program_folder).filePath("docs" + guide_page(tool))).toString();
}

void MainWindow::LaunchBrowser(const QString& address)
{
    if (platform().open_with_desktop(address)) return;
    platform().message(this,
                       "Error launching web browser. Please make sure that your web browser is correctly installed "
                       "and configured",
                       "Cannot launch web browser", MessageIcon::exclamation, MessageButtons::ok);
}

void MainWindow::show_documentation_links()
{
    const QString host = VELMORA_DOCUMENTATION_HOST;
    for (const Tool tool : all_tools) {
        const QString address = documentation_address(tool, host, platform().program_folder());
        // A web address is short; an installed page is named by its file.
        tools_[tool].lblDocumentation->set_address(address, host.isEmpty() ? QUrl(address).fileName() : address);
    }
}

} // namespace velmora
