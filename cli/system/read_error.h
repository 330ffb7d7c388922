// Why a file cannot be read, as the error number whose words a failure line
// gives (failure_reasons.h). POSIX and Windows each have their own.
#pragma once

#include <string>

namespace velmora::cli {

// Why the file cannot be opened for reading, as an error number: that of
// open(), or EISDIR for a folder; 0 when it can.
int read_error(const std::string& path);

} // namespace velmora::cli
