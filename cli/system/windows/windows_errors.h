// Windows's error codes as the error numbers the command line reports with
// the system's words (failure_reasons.h).
#pragma once

#include <windows.h>

namespace velmora::cli {

// The error number closest to a Windows error code; EIO for one of no
// plainer meaning.
int errno_of(DWORD error);

// Sets errno from GetLastError(), for callers that read errno.
void set_errno_from_last_error();

} // namespace velmora::cli
