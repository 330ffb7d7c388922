// The conversion library velm62, bound by name from the program's folder the
// first time a conversion needs it.
#pragma once

#include <QLibrary>
#include <QString>

#include <cstdint>

namespace velmora {

class ConversionLibrary {
public:
    using Txt2h = std::int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                   const char*, std::int32_t);

    // Where the library file lies; nothing is loaded yet.
    void set_folder(const QString& folder);

    // The export txt2h, or nullptr when the library or the export cannot be
    // found.
    Txt2h txt2h();

private:
    QLibrary library_;
};

// The result caption of a tool whose conversion library cannot be loaded.
inline const char* library_missing_caption() { return "Could not load the conversion library."; }

} // namespace velmora
