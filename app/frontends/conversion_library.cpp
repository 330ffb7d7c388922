#include "conversion_library.h"

#include <QDir>

namespace velmora {

void ConversionLibrary::set_folder(const QString& folder)
{
    library_.unload();
    library_.setFileName(QDir(folder).filePath("velm62"));
}

ConversionLibrary::Txt2h ConversionLibrary::txt2h() { return reinterpret_cast<Txt2h>(library_.resolve("txt2h")); }

} // namespace velmora
