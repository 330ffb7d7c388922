// The whole of the velmora command: its options and commands, parsed and
// run in the calling process. Everything is set up anew for each call, and
// wrong usage is reported and returned, never ended with exit(), so a test
// or fuzz target may call it many times in one process.
#pragma once

namespace velmora::cli {

// Runs velmora with these arguments (argv[0] is the program's name) and
// returns its exit status: 0 when every file was converted, 1 when any was
// not, 2 for wrong usage.
int run_velmora(int argc, char** argv);

} // namespace velmora::cli
