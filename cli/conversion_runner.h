// How the command-line front end writes its files: each output goes into a
// temporary file beside it and takes the output's place only when the
// conversion succeeded; an existing file is replaced only with --force; every
// file's outcome is printed as one line.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace velmora::cli {

// The outcome of one conversion: whether it succeeded, and its sentence.
struct Outcome {
    bool succeeded;
    std::string sentence;
};

// Converts into the named temporary file.
using Conversion = std::function<Outcome(const std::string& temporary)>;

// Input files and where their outputs go.
struct FileOptions {
    std::vector<std::string> inputs;
    std::string output;   // -o: one input only
    std::string out_dir;  // else beside each input
    bool force = false;

    // Adds INPUT..., -o/--output, --out-dir and --force to a command.
    void add_to(CLI::App& command, const std::string& inputs_help, bool inputs_required = true);

    // Refuses --output with more than one input.
    void check() const;

    // The output for an input: --output when given, else the input's name
    // with its extension replaced by ".htm", beside the input or in --out-dir.
    std::string output_for(const std::string& input) const;
};

// Writes one output through a temporary file and prints its outcome line
// ("INPUT -> OUTPUT: sentence", or "OUTPUT: sentence" without an input).
// Refuses to replace a file the conversion reads (also_read), and an existing
// output without force. Returns whether the output was written.
bool convert_one(const std::string& input, const std::string& output, const std::vector<std::string>& also_read,
                 bool force, const Conversion& convert);

// Runs convert_one for every input; returns the exit status: 0 when every
// file was converted, else 1.
int convert_each(const FileOptions& files, const std::vector<std::string>& also_read,
                 const std::function<Outcome(const std::string& input, const std::string& output,
                                             const std::string& temporary)>& convert);

} // namespace velmora::cli
