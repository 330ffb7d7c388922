#!/bin/sh
# Every C and C++ source follows .clang-format; prints what does not.
# Usage: source_format.sh SOURCE_FOLDER CLANG_FORMAT
cd "$1" || exit 2
git ls-files '*.c' '*.cpp' '*.h' | xargs "$2" --dry-run --Werror
