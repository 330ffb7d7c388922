#!/bin/sh
# The Debian package: built by cpack from the build tree, named after the
# version, depending on what its binaries need, holding the installed files and
# nothing of the build tree, and passing lintian without an error (its
# warnings are shown).
# Usage: package.sh CPACK BUILD_TREE PACKAGE_FOLDER VERSION LIBDIR
. "$(dirname "$0")/checks.sh"
cpack=$1 build=$2 folder=$3 version=$4 libdir=$5
rm -rf "$folder"
(cd "$build" && "$cpack" -G DEB -B "$folder" >/dev/null) || fail "cpack could not make the package"
deb=$folder/velmora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$folder")"

[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb --field "$deb" Version)"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libc6 libstdc++6 libqt6widgets6; do
  echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done

# The listing's paths, links with their targets.
contents=$(dpkg-deb --contents "$deb" | awk '{ print substr($0, index($0, "./")) }')
for file in ./usr/bin/velmora "./usr/bin/velm877 -> ../lib/velmora/velm877" ./usr/lib/velmora/velm877 \
  ./usr/lib/velmora/velm_text.dat ./usr/lib/velmora/libvelm62.so.$version ./usr/lib/velmora/libpluvex6.so.$version \
  ./usr/lib/velmora/docs/html/txt2h.htm ./usr/include/velm62.h ./usr/$libdir/libvelm62.so.$version \
  ./usr/$libdir/pkgconfig/velm62.pc ./usr/$libdir/cmake/velm62/velm62Config.cmake \
  ./usr/share/applications/velm877.desktop ./usr/share/icons/hicolor/scalable/apps/velm877.svg \
  ./usr/share/man/man1/velmora.1.gz ./usr/share/man/man1/velm877.1.gz \
  ./usr/share/doc/velmora/html/txt2h.htm ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.gz; do
  echo "$contents" | grep -qxF "$file" || fail "the package lacks $file"
done
echo "$contents" | grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' || fail "the package lacks the AppStream metadata"

dpkg-deb --extract "$deb" "$folder/files"
if grep -rlF "$build" "$folder/files"; then fail "packaged files name the build tree $build"; fi
grep -qx "prefix=/usr" "$folder/files/usr/$libdir/pkgconfig/velm62.pc" || fail "velm62.pc does not name the prefix /usr"

lintian --fail-on error "$deb" || fail "lintian reports errors"
