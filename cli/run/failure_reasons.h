// Failure lines: the prefix every message on standard error begins with, and
// the system's reason for a failure, as an outcome line gives it after its
// sentence: "Could not open input file. (No such file or directory)".
#pragma once

#include <string>

namespace velmora::cli {

// A message for standard error as its lines begin: "velmora: " and the
// message. Every failure line and refusal is printed through it.
std::string failure_line(const std::string& message);

// The system's words for an error number ("Permission denied").
std::string system_reason(int error);

// The sentence with the system's reason after it in brackets; the sentence
// alone when error is 0 (no reason known).
std::string with_reason(const std::string& sentence, int error);

} // namespace velmora::cli
