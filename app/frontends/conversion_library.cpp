/*
 * Points the conversion library at a folder, unloading any library loaded before.
 */
#include "frontends/conversion_library.h"

#include <QDir>

namespace velmora {

void ConversionLibrary::set_folder(const QString& folder)
{
    library_.unload();
    library_.setFileName(QDir(folder).filePath("velm62"));
}

} // namespace velmora
