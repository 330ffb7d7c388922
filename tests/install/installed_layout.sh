#!/bin/sh
# The installed files: the programs, the library for C callers with its links,
# header, pkg-config file and CMake package, the manual pages and the user
# guides, the library and the guides once each; no installed file names the
# build tree or carries a run path.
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
expect_library lib/velmora pluvex6

# velm877 loads velm62 from its folder, where it is a link to the one library
# file, and opens the user guides there, a link to the one copy in share/doc.
expect_link_to() {
  [ -L "$1" ] || fail "$1 is not a link"
  [ "$(realpath "$1")" = "$(realpath "$2")" ] || fail "$1 leads to $(realpath "$1"), not $2"
}
expect_link_to lib/velmora/libvelm62.so "$libdir/libvelm62.so.$version"
expect_link_to lib/velmora/docs share/doc/velmora
for name in 'libvelm62.so*' txt2h.htm txt2h.png; do
  copies=$(find . -name "$name" -type f | wc -l)
  [ "$copies" -eq 1 ] || fail "$copies files named $name are installed, not one"
done

grep -qx "Version: $version" "$libdir/pkgconfig/velm62.pc" || fail "velm62.pc does not give the version $version"
grep -qx "License: MIT" "$libdir/pkgconfig/velm62.pc" || fail "velm62.pc does not give the licence MIT"
grep -q "PACKAGE_VERSION \"$version\"" "$libdir/cmake/velm62/velm62ConfigVersion.cmake" ||
  fail "the CMake package does not give the version $version"

# The user guides with their pictures are the project's.
for folder in html images; do
  diff -r "$source/docs/$folder" "share/doc/velmora/$folder" || fail "share/doc/velmora/$folder differs from docs/$folder"
done

# The manual pages: their version, every command of velmora, and no
# complaint from man.
zcat share/man/man1/velmora.1.gz | grep -q "\"velmora $version\"" || fail "velmora.1 is not of version $version"
zcat share/man/man1/velm877.1.gz | grep -q "\"Velmora $version\"" || fail "velm877.1 is not of version $version"
commands=$(bin/velmora --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "velmora --help lists no commands"
for command in $commands; do
  zcat share/man/man1/velmora.1.gz | grep -q "^\.SS \"velmora $command " || fail "velmora.1 does not describe $command"
done
# Each page: one NAME line, an EXIT STATUS and an ENVIRONMENT section, and
# the same date, written YYYY-MM-DD.
dates=
for page in share/man/man1/velmora.1.gz share/man/man1/velm877.1.gz; do
  name_lines=$(zcat "$page" | sed -n '/^\.SH NAME/,/^\.SH/p' | grep -vc '^\.SH')
  [ "$name_lines" -eq 1 ] || fail "$page has $name_lines lines under NAME"
  for section in 'EXIT STATUS' ENVIRONMENT; do
    zcat "$page" | grep -Eqx "\.SH \"?$section\"?" || fail "$page has no $section section"
  done
  dates="$dates $(zcat "$page" | sed -n 's/^\.TH [^ ]* "\{0,1\}1"\{0,1\} "\([^"]*\)".*/\1/p')"
done
set -- $dates
[ "$1" = "$2" ] && expr "$1" : '[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]$' >/dev/null ||
  fail "the manual pages are dated '$1' and '$2', not the same YYYY-MM-DD"
# The help's summary line is velmora.1's NAME line, not also a paragraph.
summary=$(bin/velmora --help | head -1)
if zcat share/man/man1/velmora.1.gz | grep -qxF "$summary"; then fail "velmora.1 repeats '$summary'"; fi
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
