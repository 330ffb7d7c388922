#!/usr/bin/env bash
# Makes the pictures of the README, the user guides and the AppStream
# metadata again, for when the window changes: runs velm877 from a build tree
# on a virtual display (Xvfb) with sample settings, which name copies of the
# files in examples/, reaches each tab with the keyboard as a user does,
# designs a small table in the Table Creator, and writes a PNG of the window
# for each tab into docs/images/, named after the tab's user guide
# (txt2h.png is the window as it starts).
# Usage: scripts/screenshots.sh [BUILD_TREE]   (default build/default)
set -euo pipefail

source_tree=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$source_tree/build/default}")/app/velm877
images=$source_tree/docs/images

missing=()
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick convert:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if ((${#missing[@]})); then
  echo "Needs the Debian packages: ${missing[*]}" >&2
  exit 1
fi
[[ -x $program ]] || { echo "No $program: build the desktop program first." >&2; exit 1; }

# The sample files lie in a folder of a fixed name, which the pictures show,
# so that they change only when the window does.
work=/tmp/velmora-screenshots
mkdir "$work" || { echo "$work is in the way: another run, or one that was killed; remove it." >&2; exit 1; }
processes=()
finish() {
  ((${#processes[@]})) && kill "${processes[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# A display of its own: Xvfb picks a free number and reports it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
processes+=($!)
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

# The sample settings: the file names the program restores at start, one
# pair for each converter, then the Table Creator's and the template's pages.
mkdir -p "$work/config/Orvane" "$work/pictures"
cp "$source_tree"/examples/* "$work/"
for name in notes.txt notes.htm hello.c hello.htm todo.items todo.htm prices.csv prices.htm table.htm index.htm; do
  printf '"%s"\r\n' "$work/$name"
done >"$work/config/Orvane/velm.usr"

XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 "$program" >"$work/velm877.log" 2>&1 &
processes+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora ' | head -1) ||
  { echo "velm877 showed no window: $(cat "$work/velm877.log")" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 1

# Keys for the focused window, with time for the window to follow.
press() {
  xdotool key --delay 150 "$@"
  sleep 0.4
}
type_text() {
  xdotool type --delay 30 "$1"
  sleep 0.3
}
# The window as it is now, as docs/images/NAME.png in a few colours.
shoot() {
  import -window "$window" "$work/pictures/$1.png"
  convert "$work/pictures/$1.png" -strip +dither -colors 64 "PNG8:$images/$1.png"
}

mkdir -p "$images"
shoot txt2h
press alt+t alt+i
type_text "My new page"
shoot templ
press alt+c
shoot c2h
press alt+l
shoot datalist
press alt+a
shoot datatabl

# The Table Creator: 4 rows of 3 columns, a title across the first row, a
# row of headings and two rows of prices, each cell typed into its dialog.
# A changed size hands the focus to the tab bar, so each size list is reached
# again by its label's key; the grid is the seventh stop after the columns'
# list. Enter on a cell opens its dialog, whose content box (and lists)
# Enter accepts.
press alt+r alt+m shift+Tab
type_text 4
press alt+m
type_text 3
press alt+m Tab Tab Tab Tab Tab Tab Tab
cell() {
  press Return
  type_text "$1"
  press Return
}
press Return
type_text "Fruit prices"
press Tab Tab
type_text 3
press Tab Tab Tab
type_text c
press Return
for row in "Fruit Price Stock" "Apples 1.20 yes" "Pears 0.90 no"; do
  read -r first second third <<<"$row"
  press Down Home
  cell "$first"
  press Right
  cell "$second"
  press Right
  cell "$third"
done
shoot table

ls -l "$images"
