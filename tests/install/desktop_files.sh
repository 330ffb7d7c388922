#!/bin/sh
# The desktop entry, icon and AppStream metadata as installed: valid for the
# desktop's and AppStream's own checkers, naming the installed program and
# icon, and the metadata giving this version.
# Usage: desktop_files.sh PREFIX VERSION
. "$(dirname "$0")/checks.sh"
prefix=$1 version=$2
entry=$prefix/share/applications/velm877.desktop
metadata=$(ls "$prefix"/share/metainfo/*.metainfo.xml)

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metadata" || fail "appstreamcli rejects $metadata"

value() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$prefix/bin/$(value Exec)" ] || fail "the entry starts '$(value Exec)', which is not in $prefix/bin"
icon=$prefix/share/icons/hicolor/scalable/apps/$(value Icon).svg
file --brief "$icon" | grep -q 'SVG' || fail "the entry's icon $icon is not an SVG image"
grep -q "<launchable type=\"desktop-id\">velm877.desktop</launchable>" "$metadata" ||
  fail "the metadata does not launch velm877.desktop"
grep -q "<release version=\"$version\"" "$metadata" || fail "the metadata does not give the release $version"
