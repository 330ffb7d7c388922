// The conversion library velm62, bound by name from the program's folder the
// first time a conversion needs it.
#pragma once

#include "text_trim.h"

#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QString>

#include <cstdint>

namespace velmora {

class ConversionLibrary {
public:
    using Txt2h = std::int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                   const char*, std::int32_t);

    // Where the library file lies; nothing is loaded yet.
    void set_folder(const QString& folder);

    using C2h = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t);
    using Datalist = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t, std::int32_t,
                                      std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    using RegTbl = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t, std::int32_t, const char*, const char*, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t, std::int32_t);

    // An export, or nullptr when the library or the export cannot be found.
    Txt2h txt2h() { return reinterpret_cast<Txt2h>(library_.resolve("txt2h")); }
    C2h c2h() { return reinterpret_cast<C2h>(library_.resolve("c2h")); }
    Datalist datalist() { return reinterpret_cast<Datalist>(library_.resolve("datalist")); }
    RegTbl reg_tbl() { return reinterpret_cast<RegTbl>(library_.resolve("reg_tbl")); }

private:
    QLibrary library_;
};

// A file field's name as it crosses to the library: trimmed, in the
// platform's file-name encoding.
inline QByteArray file_name_argument(const QLineEdit* field) { return QFile::encodeName(trim_spaces(field->text())); }

// The result caption of a tool whose conversion library cannot be loaded.
inline const char* library_missing_caption() { return "Could not load the conversion library."; }

} // namespace velmora
