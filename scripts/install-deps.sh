#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need; does nothing
# when all of them are there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  # The fuzz targets, and their coverage report (llvm-cov, llvm-profdata);
  # the layout check of .clang-format
  clang libclang-rt-14-dev llvm clang-format
  qt6-base-dev qt6-qpa-plugins
  # The Windows build of the library, the component and the command line,
  # and Wine to run its 64-bit tests
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix googletest wine64
  # The manual pages, the Debian packages, and the checks of both (lintian,
  # hardening-check from devscripts) and of the desktop entry, the table
  # files' type (gio, of libglib2.0-bin, reads it as the desktop does) and the
  # metadata
  help2man man-db dpkg-dev file lintian devscripts desktop-file-utils shared-mime-info libglib2.0-bin appstream
  # The test of the shell completions runs fish's (bash's runs without
  # bash-completion, whose helpers it stands in for)
  fish
  # The failures of single system calls: a test of the command line and
  # scripts/fault-sweep.sh
  strace
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
((${#missing[@]} == 0)) && exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
