// The component's C functions over one store of program texts.
#include "pluvex6.h"

#include "program_texts.h"

#include <algorithm>

namespace {

// lt and gt share this one store. It is built on first use, so it does not depend on the order in
// which static objects are initialised.
pluvex6::ProgramTexts& store()
{
    static pluvex6::ProgramTexts texts;
    return texts;
}

} // namespace

extern "C" PLUVEX6_API int32_t PLUVEX6_CALL lt(const char* path, int32_t language)
{
    if (path == nullptr || language != 0) return PLUVEX6_NOT_OPENED;
    try {
        return store().load(path);
    } catch (...) {
        // No exception may cross the C interface, so whatever load lets through is reported as
        // this one code.
        return PLUVEX6_OUT_OF_MEMORY;
    }
}

extern "C" PLUVEX6_API int32_t PLUVEX6_CALL gt(int32_t n, int32_t language, char* buffer, int32_t size,
                                               int32_t /*done*/)
{
    if (buffer == nullptr || size <= 0 || language != 0) return 0;
    const std::string_view text = store().text(n);
    // A longer text is cut: 10 characters with a size of 4 copy 4. A missing text is an empty view
    // and copies 0.
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(size));
    std::copy_n(text.data(), copied, buffer);
    return static_cast<int32_t>(copied);
}
