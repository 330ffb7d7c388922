#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# the build with AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# run of every fuzz target under both sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
for preset in default asan fuzz; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
ctest --preset fuzz
ctest --preset default
ctest --preset asan
