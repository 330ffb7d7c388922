// The links to each tool's user guide, and opening them in the browser.
#include "shell/main_window.h"

#include "shell/link_label.h"
#include "platform/platform.h"

#include <QDir>
#include <QLabel>
#include <QUrl>

namespace velmora {

namespace {

constexpr const char* guide_pages[] = {"/html/templ.htm",    "/html/txt2h.htm",    "/html/c2h.htm",
                                       "/html/datalist.htm", "/html/datatabl.htm", "/html/table.htm"};

} // namespace

QString documentation_address(int tab, const QString& host, const QString& program_folder)
{
    if (!host.isEmpty()) return "http://" + host + guide_pages[tab];
    // Without a documentation host, the guides installed with the program.
    return QUrl::fromLocalFile(QDir(program_folder).filePath(QString("docs") + guide_pages[tab])).toString();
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
    for (int tab = 0; tab < 6; ++tab) {
        const QString address = documentation_address(tab, host, platform().program_folder());
        // A web address is short; an installed page is named by its file.
        lblDocumentation[tab]->set_address(address, host.isEmpty() ? QUrl(address).fileName() : address);
    }
}

} // namespace velmora
