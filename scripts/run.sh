#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program. Without a
# display it says so and converts the sample files under examples/ with the
# command-line front end instead.
source "$(dirname "$0")/preamble.sh"
build_preset default

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/default/app/velm877
fi

echo "No display to show the desktop program on; converting the samples with the command line instead."
velmora=build/default/cli/velmora
pages=build/examples
mkdir -p "$pages"
"$velmora" text examples/*.txt --out-dir "$pages" --force
"$velmora" template "$pages/template.htm" --title "My new page" --force
"$velmora" code examples/hello.c --out-dir "$pages" --force
"$velmora" list examples/todo.items --ordered --split numerals --out-dir "$pages" --force
"$velmora" table examples/prices.csv --center-text --out-dir "$pages" --force
echo "Pages written to $(pwd)/$pages"
