#!/bin/sh
# The desktop entry, icon, table file type and AppStream metadata as
# installed: valid for the desktop's, shared-mime-info's and AppStream's own
# checkers, the entry naming the installed program and icon and opening
# table files, *.tbl files of their own type, and the metadata giving this
# version, the licence, and screenshots that are the installed user guides'
# pictures, with the project's name, summary and release date.
# Usage: desktop_files.sh PREFIX VERSION RELEASE_DATE SUMMARY
. "$(dirname "$0")/checks.sh"
prefix=$1 version=$2 release_date=$3 summary=$4
entry=$prefix/share/applications/velm877.desktop
metadata=$prefix/share/metainfo/org.velmora.velm877.metainfo.xml

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metadata" || fail "appstreamcli rejects $metadata"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = "velm877 %f" ] || fail "the entry starts '$(value Exec)', not 'velm877 %f'"
[ -x "$prefix/bin/velm877" ] || fail "the entry starts velm877, which is not in $prefix/bin"
[ "$(value MimeType)" = "application/x-velmora-table;" ] || fail "the entry opens '$(value MimeType)'"
icon=$prefix/share/icons/hicolor/scalable/apps/$(value Icon).svg
file --brief "$icon" | grep -q 'SVG' || fail "the entry's icon $icon is not an SVG image"
grep -q "<launchable type=\"desktop-id\">velm877.desktop</launchable>" "$metadata" ||
  fail "the metadata does not launch velm877.desktop"
grep -q "<release version=\"$version\" date=\"$release_date\"" "$metadata" ||
  fail "the metadata does not give the release $version of $release_date"
grep -q "<id>org.velmora.velm877</id>" "$metadata" || fail "the metadata's identifier is not the project's"
grep -q "<summary>$summary</summary>" "$metadata" || fail "the metadata's summary is not '$summary'"
grep -q "<project_license>MIT</project_license>" "$metadata" || fail "the metadata does not give the licence MIT"
images=$(sed -n 's|.*<image>.*/images/\([^/<]*\)</image>.*|\1|p' "$metadata")
[ -n "$images" ] || fail "the metadata names no screenshot in images/"
for image in $images; do
  file --brief "$prefix/share/doc/velmora/images/$image" | grep -q '^PNG image' ||
    fail "the metadata's screenshot $image is no installed PNG picture"
done

# The table files' type, as the desktop's type database reads it from a copy
# of the installed definition.
types=$(mktemp -d)
trap 'rm -rf "$types"' EXIT
mkdir -p "$types/mime/packages"
cp "$prefix/share/mime/packages/velm877.xml" "$types/mime/packages/"
XDG_DATA_HOME=$types update-mime-database "$types/mime" || fail "update-mime-database rejects velm877.xml"
grep -qx '[0-9]*:application/x-velmora-table:\*\.tbl' "$types/mime/globs2" || fail "*.tbl is not of the type application/x-velmora-table"
# By content too, below troff's priority: a table file's first line (its
# check boxes) makes the type, a troff file stays troff.
printf ' 1             0             1 \r\n 2             3 \r\n' >"$types/design"
printf '.\\" a table for groff\n.TS\n' >"$types/groff"
for file in design:application/x-velmora-table groff:text/troff; do
  type=$(XDG_DATA_HOME=$types gio info -a standard::content-type "$types/${file%%:*}" | sed -n 's/.*content-type: //p')
  [ "$type" = "${file#*:}" ] || fail "${file%%:*} is of the type '$type', not ${file#*:}"
done
grep -q '^\[40:application/x-velmora-table\]$' "$types/mime/magic" || fail "the table files' content match is not below troff's priority"
