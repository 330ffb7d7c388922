// The files a fuzz run converts: the fuzz input's first bytes choose the
// options, the rest becomes the input file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::fuzz {

class FuzzFiles {
public:
    // Takes option_bytes bytes for the options (zero when the input is
    // shorter) and writes the rest to the input file.
    FuzzFiles(const std::uint8_t* data, std::size_t size, std::size_t option_bytes);

    // The option byte at index, 0 when the input was too short.
    std::uint8_t option(std::size_t index) const;
    bool flag(std::size_t index, int bit) const { return (option(index) >> bit & 1) != 0; }

    const std::string& input() const;
    const std::string& output() const;
    // A file that never exists.
    const std::string& missing() const;

private:
    const std::uint8_t* options_;
    std::size_t option_count_;
};

} // namespace velmora::fuzz
