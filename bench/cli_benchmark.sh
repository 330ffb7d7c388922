#!/usr/bin/env bash
# Measures the programs whole, as a person runs them, and prints a Markdown
# table: velmora on 64 MB inputs shaped like those of the Google benchmarks
# (bench_inputs writes them), velmora on 2000 small files at once, and the
# desktop program's start and a conversion from its window (window_timings).
#
#   bench/cli_benchmark.sh [BUILD_FOLDER]      (default: build/default)
#
# Every figure is the median of 5 runs after one run that warms the caches.
# Each run is followed by cp of the same input to a copy in the same folder;
# the last column is the figure divided by the median of those copies.
# Inputs and outputs go to a temporary folder under $TMPDIR (default /tmp),
# removed at the end; they take up to 900 MB while the script runs. A command
# whose first run takes longer than run_limit (30 s) is not repeated: its row
# says so, and the script goes on.

# The row labels are Markdown, with backticks that are meant literally.
# shellcheck disable=SC2016
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m -- "${1:-$repo/build/default}")
velmora=$build/cli/velmora
bench_inputs=$build/bench/bench_inputs
window_timings=$build/bench/window_timings
for program in "$velmora" "$bench_inputs" "$window_timings"; do
  if [[ ! -x $program ]]; then
    echo "$program is missing: build it first (cmake --build $build)" >&2
    exit 1
  fi
done

runs=5
megabytes=64
small_files=2000
small_size=4096
run_limit=30

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-cli-benchmark.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP PIPE

# --- Timing -----------------------------------------------------------------

# Stops the script after a command failed, with what it printed.
fail() {
  echo "failed: $*" >&2
  cat "$work/log" >&2
  exit 1
}

# Runs a command with its output to a log, stops the script if it fails, and
# sets elapsed_us to its wall-clock time in microseconds (EPOCHREALTIME
# without its decimal point, whichever character the locale uses).
elapsed_us=0
time_run() {
  local start=${EPOCHREALTIME//[!0-9]/}
  "$@" >"$work/log" 2>&1 || fail "$@"
  elapsed_us=$((${EPOCHREALTIME//[!0-9]/} - start))
}

# The run that warms the caches, stopped after $run_limit seconds; returns 1
# when it was stopped, and stops the script if the command failed.
warm_run() {
  local status=0
  timeout "$run_limit" "$@" >"$work/log" 2>&1 || status=$?
  ((status != 124)) || return 1
  ((status == 0)) || fail "$@"
}

# Writes every changed file to the disk, so that no run pays for writing
# back what the one before it left.
settle() {
  sync
}

# Times cp -r of a file or folder to a new copy beside it; appends the time
# to copy_times.
time_copy() {
  rm -rf "$1.copy"
  settle
  time_run cp -r "$1" "$1.copy"
  copy_times+=("$elapsed_us")
}

median() {
  printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

bytes_of() {
  du -sb "$1" | cut -f1
}

# Empties an output before a run: removes a file, or the contents of a folder.
clear_output() {
  if [[ -d $1 ]]; then
    find "$1" -mindepth 1 -delete
  else
    rm -f "$1"
  fi
}

# --- The table ----------------------------------------------------------------

# One row: label, input bytes, output bytes, median microseconds (or a text
# in their place) and cp's median microseconds; an empty value is shown as
# "–".
print_row() {
  LC_ALL=C awk -v label="$1" -v input="$2" -v output="$3" -v wall="$4" -v copy="$5" '
    function size(bytes) {
      if (bytes == "") return "–"
      mb = bytes / 1048576
      return sprintf(mb >= 10 ? "%.0f MB" : "%.1f MB", mb)
    }
    BEGIN {
      rate = ratio = "–"
      if (wall !~ /^[0-9]+$/) {
        time = wall
      } else {
        seconds = wall / 1e6
        time = sprintf(seconds < 0.1 ? "%.3f s" : "%.2f s", seconds)
        if (input != "") rate = sprintf("%.0f", input / 1048576 / seconds)
        if (copy != "") ratio = sprintf("%.1f", wall / copy)
      }
      printf "| %s | %s | %s | %s | %s | %s |\n", label, size(input), size(output), time, rate, ratio
    }'
}

# Runs a command (after the label, the input file or folder it reads and its
# output file or folder) once to warm the caches, within run_limit, and then
# $runs times, each run paired with cp of the input; prints its row.
measure() {
  local label=$1 input=$2 output=$3
  shift 3
  local times=()
  copy_times=()
  clear_output "$output"
  if ! warm_run "$@"; then
    print_row "$label" "$(bytes_of "$input")" "" "first run stopped after $run_limit s" ""
    clear_output "$output"
    return
  fi
  time_copy "$input"
  for ((run = 1; run <= runs; ++run)); do
    clear_output "$output"
    settle
    time_run "$@"
    times+=("$elapsed_us")
    time_copy "$input"
  done
  print_row "$label" "$(bytes_of "$input")" "$(bytes_of "$output")" "$(median "${times[@]}")" \
    "$(median "${copy_times[@]:1}")"
  clear_output "$output"
  rm -rf "$input.copy"
}

# --- Inputs -------------------------------------------------------------------

for name in mail source data lines blank numerals asterisks; do
  "$bench_inputs" "$name" "$megabytes" "$work/$name.txt"
done
mkdir "$work/small" "$work/small-pages"
head -c $((small_files * small_size)) "$work/mail.txt" |
  split -b "$small_size" -a 4 -d --additional-suffix=.txt - "$work/small/mail-"
settle

echo "| command | input | output | wall | input MB/s | x time of cp |"
echo "|---|---|---|---|---|---|"

# --- velmora on one large file --------------------------------------------------

measure '`velmora text` (mailbox)' "$work/mail.txt" "$work/mail.htm" \
  "$velmora" text "$work/mail.txt" -o "$work/mail.htm"
measure '`velmora code` (C source)' "$work/source.txt" "$work/source.htm" \
  "$velmora" code "$work/source.txt" -o "$work/source.htm"
for split in lines blank numerals asterisks; do
  measure "\`velmora list --ordered --split $split\`" "$work/$split.txt" "$work/$split.htm" \
    "$velmora" list "$work/$split.txt" --ordered --split "$split" -o "$work/$split.htm"
done
measure '`velmora table` (CSV)' "$work/data.txt" "$work/data.htm" \
  "$velmora" table "$work/data.txt" -o "$work/data.htm"

# --- velmora on many small files ------------------------------------------------

small_label="$small_files × $((small_size / 1024)) KB mailbox"
if "$velmora" text --help | grep -q -- '--jobs'; then
  for jobs in 1 0; do
    measure "\`velmora text --out-dir -j $jobs\` ($small_label)" "$work/small" "$work/small-pages" \
      "$velmora" text "$work"/small/*.txt --out-dir "$work/small-pages" -j "$jobs"
  done
else
  measure "\`velmora text --out-dir\` ($small_label)" "$work/small" "$work/small-pages" \
    "$velmora" text "$work"/small/*.txt --out-dir "$work/small-pages"
  print_row "\`velmora text --out-dir -j 1\`, \`-j 0\` ($small_label)" "" "" "option -j not available" ""
fi

# --- The desktop program ----------------------------------------------------------

# Runs window_timings once to warm the caches and then $runs times (with
# its arguments, and each run paired with cp of the input when given one),
# each with the time just before its start; window_figures gets every line
# it printed.
window_figures=()
measure_window() {
  local input=${1:-} output=${2:-}
  window_figures=()
  copy_times=()
  for ((run = 0; run <= runs; ++run)); do
    [[ -z $output ]] || rm -f "$output"
    settle
    time_run env QT_QPA_PLATFORM=offscreen VELMORA_BENCH_START_US="${EPOCHREALTIME//[!0-9]/}" \
      "$window_timings" "$@"
    ((run == 0)) || mapfile -t -O "${#window_figures[@]}" window_figures <"$work/log"
    [[ -z $input ]] || time_copy "$input"
  done
}

# The median of one figure over the runs, in microseconds.
window_median() {
  local values=()
  mapfile -t values < <(printf '%s\n' "${window_figures[@]}" | awk -v name="$1" '$1 == name { print $2 }')
  median "${values[@]}"
}

measure_window
print_row '`velm877` start until its main window is shown (whole process)' "" "" \
  "$(window_median process_start_to_window_shown)" ""
print_row '`velm877` main() until its main window is shown (in process)' "" "" \
  "$(window_median main_to_window_shown)" ""
print_row '`velm877` main window built until shown (in process)' "" "" \
  "$(window_median window_construction_to_shown)" ""

measure_window "$work/mail.txt" "$work/mail.htm"
if (($(printf '%s\n' "${window_figures[@]}" | grep -c '^result Conversion successful\.$') != runs)); then
  echo "window_timings: the conversion did not succeed:" >&2
  printf '%s\n' "${window_figures[@]}" | grep '^result' >&2
  exit 1
fi
print_row '`velm877` text tool: click on Convert until the result line (mailbox)' \
  "$(bytes_of "$work/mail.txt")" "$(bytes_of "$work/mail.htm")" \
  "$(window_median convert_click_to_result)" "$(median "${copy_times[@]:1}")"
