// The conversion library velm62, bound by name from the program's folder the
// first time a conversion needs it.
#pragma once

#include "platform/text_trim.h"

#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>

namespace velmora {

class ConversionLibrary {
public:
    // Where the library file lies; nothing is loaded yet.
    void set_folder(const QString& folder);

    // The plain exports; the "_ex" ones take one more parameter, the flags.
    using Txt2hExport = std::int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                         const char*, std::int32_t);
    using C2hExport = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t);
    using DatalistExport = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    using RegTblExport = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t, const char*, const char*, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t);

    using Txt2h = std::function<std::remove_pointer_t<Txt2hExport>>;
    using C2h = std::function<std::remove_pointer_t<C2hExport>>;
    using Datalist = std::function<std::remove_pointer_t<DatalistExport>>;
    using RegTbl = std::function<std::remove_pointer_t<RegTblExport>>;

    // A conversion that reads its input with the automatic rule (UTF-8 or
    // UTF-16 when the file is, else Windows-1252) through the "_ex" export;
    // from a library without it, the plain export (Windows-1252 input). Empty
    // when neither can be found.
    Txt2h txt2h() { return with_automatic_input("txt2h", Txt2hExport{}); }
    C2h c2h() { return with_automatic_input("c2h", C2hExport{}); }
    Datalist datalist() { return with_automatic_input("datalist", DatalistExport{}); }
    RegTbl reg_tbl() { return with_automatic_input("reg_tbl", RegTblExport{}); }

private:
    // The flags bit of the "_ex" exports that chooses the automatic rule.
    static constexpr std::int32_t automatic_input = 1;

    // The export's type only guides the deduction of its parameters.
    template <class... Args>
    std::function<std::int32_t(Args...)> with_automatic_input(const char* name, std::int32_t (*)(Args...))
    {
        using Extended = std::int32_t (*)(Args..., std::int32_t);
        const QByteArray extended_name = QByteArray(name) + "_ex";
        if (const auto extended = reinterpret_cast<Extended>(library_.resolve(extended_name.constData())))
            return [extended](Args... args) { return extended(args..., automatic_input); };
        if (const auto plain = reinterpret_cast<std::int32_t (*)(Args...)>(library_.resolve(name))) return plain;
        return {};
    }

    QLibrary library_;
};

// A file field's name as it crosses to the library: trimmed, in the
// platform's file-name encoding.
inline QByteArray file_name_argument(const QLineEdit* field) { return QFile::encodeName(trim_spaces(field->text())); }

// The result caption of a tool whose conversion library cannot be loaded.
inline const char* library_missing_caption() { return "Could not load the conversion library."; }

} // namespace velmora
