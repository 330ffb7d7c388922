// The links to each tool's user guide, and opening them in the browser.
#include "shell/documentation_links.h"

#include "platform/platform.h"
#include "shell/main_window.h"

#include <QDir>
#include <QLabel>
#include <QUrl>

namespace velmora {

namespace {

// The user guide page of each tool, by the tool's index.
constexpr std::array<const char*, all_tools.size()> guide_pages{"/html/txt2h.htm",    "/html/c2h.htm",
                                                                "/html/datalist.htm", "/html/datatabl.htm",
                                                                "/html/table.htm",    "/html/templ.htm"};

QString guide_page(Tool tool) { return guide_pages[static_cast<std::size_t>(index_of(tool))]; }

} // namespace

QString documentation_address(Tool tool, const QString& host, const QString& program_folder)
{
    if (!host.isEmpty()) return "http://" + host + guide_page(tool);
    // Without a documentation host, the guides installed with the program.
    return QUrl::fromLocalFile(QDir(program_folder).filePath("docs" + guide_page(tool))).toString();
}

void MainWindow::open_guide(const QString& address)
{
    if (platform().open_with_desktop(address)) return;
    platform().message(this,
                       "Error launching web browser. Please make sure that your web browser is correctly installed "
                       "and configured",
                       "Cannot launch web browser", MessageIcon::exclamation, MessageButtons::ok);
}

void show_documentation_links(const ToolPages& pages)
{
    const QString host = VELMORA_DOCUMENTATION_HOST;
    for (const Tool tool : all_tools) {
        const QString address = documentation_address(tool, host, platform().program_folder());
        // A web address is short; an installed page is named by its file.
        pages[tool]->set_guide(address, host.isEmpty() ? QUrl(address).fileName() : address);
    }
}

} // namespace velmora
