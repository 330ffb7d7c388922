/*
 * Binds two functions of a shared library at run time, lets one of them read the data file and
 * copies single texts out through the other. load() comes first: it stores the function pointer,
 * the data file's path and any library error, and text() and failure_message() work from these.
 * The codes of a failed load become messages by a chain of range tests.
 */
#include "common/program_text_store.h"

#include "encoding/windows1252.h"
#include "pluvex6.h"

#include <QDir>
#include <QFile>

namespace velmora {

int ProgramTextStore::load(const QString& folder)
{
    using LoadTexts = std::int32_t (*)(const char*, std::int32_t);
    data_file_path_ = QDir(folder).filePath("velm_text.dat");
    library_.setFileName(QDir(folder).filePath("pluvex6"));
    const auto load_texts = reinterpret_cast<LoadTexts>(library_.resolve("lt"));
    get_text_ = reinterpret_cast<GetText>(library_.resolve("gt"));
    component_failure_.clear();
    // One missing function counts as no component at all: get_text_ goes back to null, and text()
    // then answers with empty strings instead of calling it.
    if (load_texts == nullptr || get_text_ == nullptr) {
        component_failure_ = library_.errorString();
        get_text_ = nullptr;
        return PLUVEX6_NOT_OPENED;
    }
    return load_texts(QFile::encodeName(data_file_path_).constData(), 0);
}

QString ProgramTextStore::text(int n, bool startup_completed) const
{
    if (get_text_ == nullptr) return {};
    char buffer[1024];
    const std::int32_t length = get_text_(n, 0, buffer, sizeof buffer, startup_completed ? 1 : 0);
    // The returned length, not a terminator, bounds the text in the buffer.
    if (length < 1) return {};
    return QString::fromStdString(windows1252_to_utf8(std::string_view(buffer, static_cast<std::size_t>(length))));
}

QString ProgramTextStore::failure_message(int result) const
{
    // PLUVEX6_NOT_OPENED can mean the component or the data file, so the stored error decides, not
    // the result.
    if (!component_failure_.isEmpty())
        return "Cannot load the program text component " + library_.fileName() + ".\r\n" + component_failure_;
    return program_text_failure_message(result, data_file_path_);
}

QString program_text_failure_message(int result, const QString& data_file_path)
{
    // A line beyond 500 comes with its kind above the line number.
    if (result <= -PLUVEX6_FAR_LINE && result > -(PLUVEX6_FAR_DUPLICATE + 1) * PLUVEX6_FAR_LINE) {
        const char* const kinds[] = {"Missing string", "String too long", "Duplicate in program text"};
        return QString("%1 at line %2.").arg(kinds[-result / PLUVEX6_FAR_LINE - 1]).arg(-result % PLUVEX6_FAR_LINE);
    }
    switch (result) {
    case PLUVEX6_NOTHING_READ: return "No program text was read.";
    case PLUVEX6_NOT_OPENED: return "Cannot open file containing program text.\r\n" + data_file_path;
    case PLUVEX6_TOO_MUCH_TEXT: return "Too much program text.";
    case PLUVEX6_EMPTY_FILE: return "File is empty.";
    case PLUVEX6_READ_ERROR: return "Error reading file.";
    case PLUVEX6_OUT_OF_MEMORY: return "General memory allocation error.";
    default: break;
    }
    if (result < PLUVEX6_DUPLICATE_AT)
        return QString("Duplicate in program text at line %1.").arg(PLUVEX6_DUPLICATE_AT - result);
    if (result < PLUVEX6_TEXT_TOO_LONG_AT)
        return QString("String too long at line %1.").arg(PLUVEX6_TEXT_TOO_LONG_AT - result);
    if (result < PLUVEX6_MISSING_TEXT_AT)
        return QString("Missing string at line %1.").arg(PLUVEX6_MISSING_TEXT_AT - result);
    return QString("Error %1").arg(result);
}

} // namespace velmora
