// Fuzzes the program text component's reader of velm_text.dat: whatever the
// file holds, loading ends with a count or a failure code, and no text that
// was loaded is longer than the reader allows.
#include "fuzz_files.h"
#include "program_texts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pluvex6::ProgramTexts texts;
    const int result =
        texts.load(velmora::fuzz::write("velm_text.dat", std::string_view(reinterpret_cast<const char*>(data), size)));
    for (int n = 1; n <= 32767 && result > 0; ++n) {
        if (texts.text(n).size() > pluvex6::ProgramTexts::max_text_length) std::abort();
    }
    return 0;
}
