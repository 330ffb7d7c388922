// The numbered program texts, served by the component pluvex6 from the data
// file velm_text.dat beside the program.
#pragma once

#include <QLibrary>
#include <QString>

#include <cstdint>

namespace velmora {

class ProgramTextStore {
public:
    // Loads the component from folder and the texts of the data file beside
    // it. Returns the component's result: 1 or more when the texts were
    // loaded; -1 also when the component itself cannot be loaded.
    int load(const QString& folder);

    // The data file's path, as the failure message names it.
    QString data_file_path() const { return data_file_path_; }

    // Text n ("" when there is none). startup_completed is passed on.
    QString text(int n, bool startup_completed) const;

private:
    using GetText = std::int32_t (*)(std::int32_t, std::int32_t, char*, std::int32_t, std::int32_t);

    QLibrary library_;
    GetText get_text_ = nullptr;
    QString data_file_path_;
};

// The message shown when the texts cannot be loaded, for load's result.
QString program_text_failure_message(int result, const QString& data_file_path);

} // namespace velmora
