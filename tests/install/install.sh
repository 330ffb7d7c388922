#!/bin/sh
# Installs the build tree into a fresh prefix, its programs and libraries
# stripped as a package's are.
# Usage: install.sh CMAKE BUILD_TREE PREFIX
set -eu
rm -rf "$3"
"$1" --install "$2" --prefix "$3" --strip
