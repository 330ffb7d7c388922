/*
 * Stops a page from being used as input for making a page, judging by the trimmed file name alone
 * and without opening the file.
 */
#include "common/file_checks.h"

#include "common/file_names.h"
#include "platform/platform.h"
#include "platform/text_trim.h"

namespace velmora {

bool refuses_page_input(QWidget* parent, const QString& typed)
{
    const QString name = trim_spaces(typed);
    // Names that pass are let through silently; true means the user has been told.
    if (!is_page_name(name)) return false;
    platform().message(parent,
                       "Input file " + name +
                           " is an HTML page already (extension \"htm\" or \"html\"). Choose the file to make "
                           "a page of.",
                       "Invalid file extension", MessageIcon::exclamation, MessageButtons::ok);
    return true;
}

} // namespace velmora
