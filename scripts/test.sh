#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the normal
# build, then the build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
ctest --preset default
ctest --preset asan
