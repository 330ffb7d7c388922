// The ten file names velm.usr keeps: the input and output of each tool that
// converts a file, then the other tools' outputs, in the order of the tools.
#pragma once

#include "frontends/tool_page.h"

#include <QString>

namespace velmora {

// Fills the pages' file fields with the names the file at path keeps.
void restore_file_names(const ToolPages& pages, const QString& path);

void save_file_names(const ToolPages& pages, const QString& path);

} // namespace velmora
