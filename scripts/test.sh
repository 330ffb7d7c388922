#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# the build with AddressSanitizer and UndefinedBehaviorSanitizer, a short run
# of every fuzz target under both sanitizers, and the Windows builds (the
# 64-bit one's tests under Wine).
source "$(dirname "$0")/preamble.sh"
for preset in default asan fuzz windows-i686 windows-x86_64; do
  build_preset "$preset"
done
ctest --preset fuzz
ctest --preset default
ctest --preset asan
ctest --preset windows-i686
ctest --preset windows-x86_64
