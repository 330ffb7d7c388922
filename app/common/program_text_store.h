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

    // The message shown when load gave result, naming the component when
    // it could not be loaded and the data file otherwise.
    QString failure_message(int result) const;

    // Text n ("" when there is none). startup_completed is passed on.
    QString text(int n, bool startup_completed) const;

private:
    using GetText = std::int32_t (*)(std::int32_t, std::int32_t, char*, std::int32_t, std::int32_t);

    QLibrary library_;
    GetText get_text_ = nullptr;
    QString data_file_path_;
    QString component_failure_; // why the component could not be loaded
};

// The message for a result of the component's loading of the data file.
QString program_text_failure_message(int result, const QString& data_file_path);

} // namespace velmora
