#!/bin/sh
# The installed programs run from the prefix alone: velmora gives its version
# and converts the sample; velm877, started through its link in bin without a
# display, runs from its own folder with the component and texts there.
# Usage: installed_programs.sh PREFIX VERSION SAMPLE WORK_FOLDER BUILD_TREE
. "$(dirname "$0")/checks.sh"
prefix=$1 version=$2 sample=$3 work=$4 build=$5
rm -rf "$work"
mkdir -p "$work/config"

[ "$("$prefix/bin/velmora" --version)" = "velmora $version" ] || fail "velmora --version: $("$prefix/bin/velmora" --version)"
outcome=$("$prefix/bin/velmora" text "$sample" -o "$work/page.htm") || fail "velmora could not convert $sample: $outcome"
[ "$outcome" = "$sample -> $work/page.htm: Conversion successful." ] || fail "velmora reported: $outcome"
grep -q '^</html>' "$work/page.htm" || fail "velmora wrote no whole page for $sample"

# velm877 has started once it has loaded its texts: start-up then makes its
# settings folder.
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen "$prefix/bin/velm877" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
waited=0
while [ ! -d "$work/config/Orvane" ]; do
  kill -0 $program 2>/dev/null || fail "velm877 ended at start-up"
  [ $waited -lt 600 ] || fail "velm877 did not start within a minute (no settings folder)"
  sleep 0.1
  waited=$((waited + 1))
done

[ "$(readlink /proc/$program/exe)" = "$prefix/lib/velmora/velm877" ] || fail "velm877 runs as $(readlink /proc/$program/exe)"
grep -q " $prefix/lib/velmora/libpluvex6.so" /proc/$program/maps || fail "velm877 did not load pluvex6 from its folder"
if grep -F "$build" /proc/$program/maps | grep -vF "$prefix"; then fail "velm877 loaded files from the build tree"; fi
