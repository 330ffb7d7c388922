# The start the build scripts share, sourced by each of them: stop at the
# first failure, work from the top of the source tree, install the Debian
# packages that are missing, and build a preset with build_preset.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh

# Configures PRESET (quietly) into its build tree, or into BUILD_TREE with
# the further cmake arguments, and builds it.
#   build_preset PRESET [BUILD_TREE [CMAKE_ARGUMENT...]]
build_preset() {
  local preset=$1 tree=${2:-build/$1}
  shift $(($# < 2 ? $# : 2))
  cmake --preset "$preset" -B "$tree" "$@" >/dev/null
  cmake --build "$tree"
}
