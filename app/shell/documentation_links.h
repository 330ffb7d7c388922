// The links to each tool's user guide.
#pragma once

#include "common/tools.h"
#include "frontends/tool_page.h"

#include <QString>

namespace velmora {

// The address of the user guide of a tool: on the documentation host when
// there is one, else the page installed beside the program.
QString documentation_address(Tool tool, const QString& host, const QString& program_folder);

// Points each page's user guide link at its guide.
void show_documentation_links(const ToolPages& pages);

} // namespace velmora
