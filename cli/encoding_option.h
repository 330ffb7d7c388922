// --encoding: how the input files of text, code, list and table are read.
#pragma once

#include "input_decoding.h"

#include <CLI/CLI.hpp>

namespace velmora::cli {

struct EncodingOption {
    int encoding = static_cast<int>(velm62::InputEncoding::automatic);

    // Adds --encoding auto|utf-8|windows-1252 to a command.
    void add_to(CLI::App& command);
    velm62::InputEncoding value() const { return static_cast<velm62::InputEncoding>(encoding); }
};

} // namespace velmora::cli
