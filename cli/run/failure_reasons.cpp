/*
 * Builds the text of failure lines from what it is given: errno is not read here, so callers save
 * the number first.
 */
#include "run/failure_reasons.h"

#include <system_error>

namespace velmora::cli {

std::string failure_line(const std::string& message) { return "velmora: " + message; }

std::string system_reason(int error) { return std::generic_category().message(error); }

std::string with_reason(const std::string& sentence, int error)
{
    return error == 0 ? sentence : sentence + " (" + system_reason(error) + ")";
}

} // namespace velmora::cli
