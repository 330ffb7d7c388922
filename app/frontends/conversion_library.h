// The conversion library velm62, bound by name from the program's folder the
// first time a conversion needs it.
#pragma once

#include "common/file_names.h"
#include "encoding/page_encoding.h"
#include "velm62.h"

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
    // UTF-16 when the file is, else Windows-1252) and writes its page in the
    // encoding asked, through the "_ex" export; from a library without it, the plain
    // export (Windows-1252 input and page). Empty when neither can be found.
    // A text page is asked for in its mended form (VELM62_TEXT_MENDED), which
    // the plain export cannot give.
    Txt2h txt2h(PageEncoding page = PageEncoding::follow_input)
    {
        return through_extended("txt2h", Txt2hExport{}, page, 0, VELM62_TEXT_MENDED);
    }
    C2h c2h() { return through_extended("c2h", C2hExport{}, PageEncoding::follow_input); }
    Datalist datalist(PageEncoding page = PageEncoding::follow_input)
    {
        return through_extended("datalist", DatalistExport{}, page);
    }
    // reading_flags: VELM62_TABLE_CSV and VELM62_TABLE_HEADER_ROW, which a
    // library without the "_ex" export cannot honour (then empty).
    RegTbl reg_tbl(std::int32_t reading_flags = 0)
    {
        return through_extended("reg_tbl", RegTblExport{}, PageEncoding::follow_input, reading_flags);
    }

private:
    // The export's type only guides the deduction of its parameters.
    // more_flags must be honoured, mending_flags only where the "_ex" export
    // is found.
    template <class... Args>
    std::function<std::int32_t(Args...)> through_extended(const char* name, std::int32_t (*)(Args...),
                                                          PageEncoding page, std::int32_t more_flags = 0,
                                                          std::int32_t mending_flags = 0)
    {
        using Extended = std::int32_t (*)(Args..., std::int32_t);
        const std::int32_t flags = VELM62_INPUT_AUTOMATIC | more_flags | mending_flags | page_flag(page);
        const QByteArray extended_name = QByteArray(name) + "_ex";
        if (const auto extended = reinterpret_cast<Extended>(library_.resolve(extended_name.constData())))
            return [extended, flags](Args... args) { return extended(args..., flags); };
        if (more_flags != 0) return {};
        if (const auto plain = reinterpret_cast<std::int32_t (*)(Args...)>(library_.resolve(name))) return plain;
        return {};
    }

    // The "_ex" flag of a page encoding.
    static std::int32_t page_flag(PageEncoding page)
    {
        switch (page) {
        case PageEncoding::utf8: return VELM62_PAGE_UTF8;
        case PageEncoding::follow_input: return VELM62_PAGE_UTF8_FROM_UNICODE;
        default: return 0;
        }
    }

    QLibrary library_;
};

// The file a file field names, as the library is given it.
inline QString path_in(const QLineEdit* field) { return expanded_path(field->text()); }

// The result caption of a tool whose conversion library cannot be loaded.
inline const char* library_missing_caption() { return "Could not load the conversion library."; }

} // namespace velmora
