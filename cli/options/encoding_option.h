// --encoding: how the input files of text, code, list and table are read.
#pragma once

#include "velm62/conversions.h"

#include <CLI/CLI.hpp>

#include <string>

namespace velmora::cli {

struct EncodingOption {
    int encoding = static_cast<int>(velm62::InputEncoding::automatic);

    // Adds --encoding auto|utf-8|windows-1252 to a command.
    void add_to(CLI::App& command);
    // How the input file at path is read: auto takes a file that is not a
    // regular one (a pipe, which cannot be read twice to choose) as UTF-8 on
    // a UTF-8 locale, a byte that is not UTF-8 as Windows-1252, and as
    // Windows-1252 on any other locale.
    velm62::InputEncoding of_input(const std::string& path) const;
};

} // namespace velmora::cli
