#!/bin/sh
# The Debian packages: cpack makes velmora, libvelm62-N and libvelm62-dev from
# the build tree, each file in its package, with the dependencies, control
# files and copyright files of a Debian package and no maintainer scripts.
# Unpacked together into a folder as dpkg would install them, the programs
# run, a C program builds against libvelm62-dev's files both ways, and the
# binaries pass hardening-check; lintian reports no error and no warning.
# Usage: package.sh CPACK CMAKE BUILD_TREE SOURCE_TREE FOLDER VERSION SOVERSION LIBDIR SAMPLE
. "$(dirname "$0")/checks.sh"
cpack=$1 cmake=$2 build=$3 source=$4 folder=$5 version=$6 soversion=$7 libdir=$8 sample=$9
tests=$(cd "$(dirname "$0")" && pwd)
rm -rf "$folder"
(cd "$build" && "$cpack" -G DEB -B "$folder" >/dev/null) || fail "cpack could not make the packages"

library=libvelm62-$soversion
packages="velmora $library libvelm62-dev"
architecture=$(dpkg --print-architecture)
deb() { echo "$folder/${1}_${version}_$architecture.deb"; }
made=$(cd "$folder" && ls ./*.deb | sort | tr '\n' ' ')
expected=$(for package in $packages; do echo "./${package}_${version}_$architecture.deb"; done | sort | tr '\n' ' ')
[ "$made" = "$expected" ] || fail "cpack made $made, not $expected"

# The relations: the programs and the development files need the library of
# their own version; each package needs what its binaries link.
field() { dpkg-deb --field "$(deb "$1")" "$2"; }
# expect_depends PACKAGE DEPENDENCY...: each a pattern for one dependency.
expect_depends() {
  package=$1
  shift
  for needed in "$@"; do
    field "$package" Depends | tr ',' '\n' | grep -qx " *$needed" ||
      fail "$package does not depend on '$needed': $(field "$package" Depends)"
  done
}
expect_depends velmora "$library (= $version)" 'libc6 .*' 'libstdc++6 .*' 'libqt6widgets6 .*'
expect_depends "$library" 'libc6 .*' 'libstdc++6 .*'
expect_depends libvelm62-dev "$library (= $version)"
for package in $packages; do
  [ "$(field "$package" Version)" = "$version" ] || fail "$package is of version $(field "$package" Version)"
  [ "$(field "$package" Source)" = velmora ] || fail "$package names the source '$(field "$package" Source)'"
  # No maintainer scripts: the library's trigger runs ldconfig.
  control=$(dpkg-deb --ctrl-tarfile "$(deb "$package")" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
  case $package in
  "$library") [ "$control" = "control md5sums shlibs triggers " ] || fail "$package's control files: $control" ;;
  *) [ "$control" = "control md5sums " ] || fail "$package's control files: $control" ;;
  esac
done
dpkg-deb --info "$(deb "$library")" shlibs | grep -qx "libvelm62 $soversion $library (>= $version)" ||
  fail "$library's shlibs: $(dpkg-deb --info "$(deb "$library")" shlibs)"
dpkg-deb --info "$(deb "$library")" triggers | grep -qx "activate-noawait ldconfig" ||
  fail "$library's triggers: $(dpkg-deb --info "$(deb "$library")" triggers)"

# Each file in its package: the listing's paths, links with their targets.
contents() { dpkg-deb --contents "$(deb "$1")" | awk '{ print substr($0, index($0, "./")) }'; }
while read -r package file; do
  contents "$package" | grep -qxF "$file" || fail "$package lacks $file"
done <<EOF
velmora ./usr/bin/velmora
velmora ./usr/bin/velm877 -> ../lib/velmora/velm877
velmora ./usr/lib/velmora/velm877
velmora ./usr/lib/velmora/velm_text.dat
velmora ./usr/lib/velmora/libpluvex6.so.$version
velmora ./usr/lib/velmora/libvelm62.so -> ../$(basename "$libdir")/libvelm62.so.$soversion
velmora ./usr/lib/velmora/docs -> ../../share/doc/velmora
velmora ./usr/share/doc/velmora/html/txt2h.htm
velmora ./usr/share/doc/velmora/images/txt2h.png
velmora ./usr/share/applications/velm877.desktop
velmora ./usr/share/mime/packages/velm877.xml
velmora ./usr/share/icons/hicolor/scalable/apps/velm877.svg
velmora ./usr/share/man/man1/velmora.1.gz
velmora ./usr/share/man/man1/velm877.1.gz
$library ./usr/$libdir/libvelm62.so.$version
$library ./usr/$libdir/libvelm62.so.$soversion -> libvelm62.so.$version
libvelm62-dev ./usr/$libdir/libvelm62.so -> libvelm62.so.$soversion
libvelm62-dev ./usr/include/velm62.h
libvelm62-dev ./usr/$libdir/pkgconfig/velm62.pc
libvelm62-dev ./usr/$libdir/cmake/velm62/velm62Config.cmake
EOF
contents velmora | grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' || fail "velmora lacks the AppStream metadata"
for package in $packages; do
  for file in copyright changelog.gz; do
    contents "$package" | grep -qxF "./usr/share/doc/$package/$file" || fail "$package lacks its $file"
  done
done
# No file in two packages, and the library file and the guides once.
for package in $packages; do contents "$package" | grep -v '/$'; done | sort | uniq -d >"$folder/twice"
[ ! -s "$folder/twice" ] || fail "in more than one package: $(cat "$folder/twice")"
for name in '/libvelm62\.so\.[0-9.]*$' '/txt2h\.htm$'; do
  copies=$(for package in $packages; do contents "$package"; done | grep -v ' -> ' | grep -c "$name")
  [ "$copies" -eq 1 ] || fail "the packages hold $copies files matching $name"
done

# Unpacked as dpkg installs them.
root=$folder/root
for package in $packages; do dpkg-deb --extract "$(deb "$package")" "$root"; done
if grep -rlF "$build" "$root"; then fail "packaged files name the build tree $build"; fi
pc=$root/usr/$libdir/pkgconfig/velm62.pc
grep -qx "prefix=/usr" "$pc" || fail "velm62.pc does not name the prefix /usr"
grep -qx "License: MIT" "$pc" || fail "velm62.pc does not give the licence MIT"
[ "$(realpath "$root/usr/lib/velmora/libvelm62.so")" = "$(realpath "$root/usr/$libdir/libvelm62.so.$version")" ] ||
  fail "velm877's libvelm62.so does not lead to the library"
for package in $packages; do
  cmp "$source/packaging/debian/copyright" "$root/usr/share/doc/$package/copyright" || fail "$package's copyright file differs"
done

# The programs run from the unpacked files; C programs build with them.
sh "$tests/installed_programs.sh" "$root/usr" "$version" "$sample" "$folder/programs" "$build" ||
  fail "the packaged programs do not run"
sh "$tests/program_options.sh" "$root/usr" "$version" "$folder/options" || fail "the packaged velm877 mistakes its options"
for way in pkg-config cmake-package; do
  PKG_CONFIG_SYSROOT_DIR=$root sh "$tests/c_caller.sh" $way "$cmake" "$root/usr" "$libdir" "$sample" "$folder/c_caller_$way" ||
    fail "a C program does not build against libvelm62-dev's files through $way"
done

# Hardened binaries. Not asked for: control-flow protection, which no
# program has where the C library's start files lack it (Debian 12), and in
# the libraries checked calls: they call memcpy, memset, memmove and fread
# only with sizes known at run time, which fortification cannot check.
hardening-check --nocfprotection "$root/usr/bin/velmora" "$root/usr/lib/velmora/velm877" ||
  fail "hardening-check rejects the programs"
hardening-check --nocfprotection --nofortify "$root/usr/$libdir/libvelm62.so.$version" \
  "$root/usr/lib/velmora/libpluvex6.so.$version" || fail "hardening-check rejects the libraries"

# lintian, on the three together, as an archive sees them.
lintian --fail-on error,warning $(for package in $packages; do deb "$package"; done) ||
  fail "lintian reports errors or warnings"
