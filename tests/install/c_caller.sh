#!/bin/sh
# Builds the C program c_caller/caller.c against the installed library, through
# pkg-config or through the CMake package, strictly as C99, runs it on the
# sample and expects the page that the installed velmora writes for it.
# Usage: c_caller.sh pkg-config|cmake-package CMAKE PREFIX LIBDIR SAMPLE WORK_FOLDER [FLAGS]
# FLAGS are the flags the library was built with (a sanitizer's runtime must
# come first in the program). For files unpacked from the packages, PREFIX is
# their /usr and PKG_CONFIG_SYSROOT_DIR the folder they were unpacked into.
. "$(dirname "$0")/checks.sh"
way=$1 cmake=$2 prefix=$3 libdir=$4 sample=$5 work=$6 flags=${7:-}
source_folder=$(cd "$(dirname "$0")/c_caller" && pwd)
strict="-std=c99 -Wall -Wextra -pedantic -Werror"
rm -rf "$work"
mkdir -p "$work/c" "$work/velmora"

case $way in
pkg-config)
  export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
  cflags=$(pkg-config --cflags velm62)
  case " $cflags " in *" -I$prefix/include "*) ;; *) fail "pkg-config --cflags velm62 gives '$cflags'" ;; esac
  # shellcheck disable=SC2046,SC2086
  cc $strict $flags "$source_folder/caller.c" $(pkg-config --cflags --libs velm62) -o "$work/caller"
  export LD_LIBRARY_PATH="$prefix/$libdir"
  ;;
cmake-package)
  "$cmake" -S "$source_folder" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$strict $flags" >/dev/null
  "$cmake" --build "$work/build" >/dev/null
  cp "$work/build/caller" "$work/caller"
  ;;
*) fail "no way $way" ;;
esac

# The page's title is its file's name: both write a page.htm.
"$work/caller" "$sample" "$work/c/page.htm" || fail "the C program could not convert $sample"
"$prefix/bin/velmora" text "$sample" -o "$work/velmora/page.htm" >/dev/null
cmp "$work/c/page.htm" "$work/velmora/page.htm" || fail "txt2h and velmora text wrote different pages"
