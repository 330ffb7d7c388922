#!/bin/sh
# The installed files: the programs, the library for C callers with its links,
# header, pkg-config file and CMake package, the manual pages and the user
# guides; no installed file names the build tree or carries a run path.
# Usage: installed_layout.sh PREFIX LIBDIR VERSION SOVERSION BUILD_TREE SOURCE_TREE
. "$(dirname "$0")/checks.sh"
prefix=$1 libdir=$2 version=$3 soversion=$4 build=$5 source=$6
cd "$prefix"

for file in bin/velmora lib/velmora/velm877 lib/velmora/velm_text.dat include/velm62.h \
  "$libdir/libvelm62.so.$version" "$libdir/cmake/velm62/velm62Config.cmake" \
  "$libdir/cmake/velm62/velm62ConfigVersion.cmake" share/man/man1/velmora.1.gz share/man/man1/velm877.1.gz \
  share/doc/velmora/copyright share/doc/velmora/changelog.gz; do
  [ -f "$file" ] || fail "$file is not installed"
done

# The links: velm877 on the PATH to the program in its folder, and each
# library's name and soname to its file.
expect_link() {
  [ "$(readlink "$1")" = "$2" ] || fail "$1 links to '$(readlink "$1")', not $2"
  [ -e "$1" ] || fail "$1 links to nothing"
}
expect_link bin/velm877 ../lib/velmora/velm877
expect_library() {
  expect_link "$1/lib$2.so" "lib$2.so.$soversion"
  expect_link "$1/lib$2.so.$soversion" "lib$2.so.$version"
  soname=$(objdump -p "$1/lib$2.so.$version" | awk '$1 == "SONAME" { print $2 }')
  [ "$soname" = "lib$2.so.$soversion" ] || fail "$1/lib$2.so.$version has the soname '$soname'"
}
expect_library "$libdir" velm62
expect_library lib/velmora velm62
expect_library lib/velmora pluvex6

grep -qx "Version: $version" "$libdir/pkgconfig/velm62.pc" || fail "velm62.pc does not give the version $version"
grep -q "PACKAGE_VERSION \"$version\"" "$libdir/cmake/velm62/velm62ConfigVersion.cmake" ||
  fail "the CMake package does not give the version $version"

# Both copies of the user guides are the project's.
diff -r "$source/docs" lib/velmora/docs || fail "the user guides beside the program differ"
diff -r "$source/docs/html" share/doc/velmora/html || fail "the user guides in share/doc differ"

# The manual pages: their version, every command of velmora, and no
# complaint from man.
zcat share/man/man1/velmora.1.gz | grep -q "\"velmora $version\"" || fail "velmora.1 is not of version $version"
zcat share/man/man1/velm877.1.gz | grep -q "\"Velmora $version\"" || fail "velm877.1 is not of version $version"
commands=$(bin/velmora --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "velmora --help lists no commands"
for command in $commands; do
  zcat share/man/man1/velmora.1.gz | grep -q "^\.SS \"velmora $command " || fail "velmora.1 does not describe $command"
done
for page in share/man/man1/*.1.gz; do
  complaints=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$complaints" ] || fail "man on $page: $complaints"
done

# Nothing installed names the build tree, other than as the prefix this
# check installed into; no program or library carries a run path.
for file in $(grep -rlF "$build" .); do
  if sed "s|$prefix||g" "$file" | grep -qF "$build"; then fail "$file names the build tree $build"; fi
done
for file in $(find . -type f); do
  [ "$(head -c 4 "$file")" = "$(printf '\177ELF')" ] || continue
  if readelf -d "$file" | grep -E 'RPATH|RUNPATH'; then fail "$file has a run path"; fi
done
