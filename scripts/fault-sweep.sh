#!/usr/bin/env bash
# Fails the system calls of velmora one at a time, with strace, and checks
# that no page is lost: each command on a sample of examples/ (text, code,
# list, table, table --csv, template, tbl), each system call the run makes
# but those of memory, signals and the process itself, each time N the call
# is made in a run that fails nothing, with EIO and with ENOSPC, into a new
# output and with --force over an old page. It prints, for each command and
# call, how many runs held and how many broke, then every break.
#
# A run holds when it exits 0 with the whole page in place, or exits 1 or 2
# with the old page kept (no page for a new output) or, for a failure after
# the move, the whole page in place; never with a part of a page, and with
# no temporary folder left but one it names on standard error. A run that
# cannot start (the loader failing, exit 127) and changed nothing holds too.
#
# For people, not for CI: it takes minutes. Usage:
#   scripts/fault-sweep.sh [BUILD_TREE]     (default build/default)
# FAULT_SWEEP_JOBS runs that many at once (default 2), FAULT_SWEEP_COMMANDS
# and FAULT_SWEEP_CALLS choose some commands or calls (names separated by
# spaces; the command "table --csv" is named table-csv).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
velmora="$build/cli/velmora"
[[ -x $velmora ]] || { echo "No velmora in $build: build it first." >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is missing: scripts/install-deps.sh installs it." >&2; exit 2; }
strace -qq -o /dev/null true 2>/dev/null || { echo "strace cannot trace here (ptrace is not allowed)." >&2; exit 2; }

jobs=${FAULT_SWEEP_JOBS:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/fault-sweep.XXXXXX")
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

# Calls that touch no file; failing them tests the C library, not velmora.
not_swept=" mmap munmap mprotect mremap madvise brk rt_sigaction rt_sigprocmask rt_sigreturn sigaltstack
  set_tid_address set_robust_list rseq prlimit64 getrandom futex exit_group exit execve arch_prctl
  clone clone3 sched_yield sched_getaffinity gettid getpid getuid geteuid getgid getegid "

# Each command: its name, its input from the samples ("" for none) and its
# words, in which IN is the input and OUT the output.
commands=(
  "text|examples/letter.txt|text IN -o OUT"
  "code|examples/hello.c|code IN -o OUT"
  "list|examples/todo.items|list IN -o OUT"
  "table|examples/prices.csv|table IN -o OUT"
  "table-csv|examples/prices.csv|table --csv --header-row IN -o OUT"
  "template||template OUT --title Sweep --header HEAD"
  "tbl|tests/fuzz/corpus/table_file/spans.tbl|tbl IN -o OUT"
)

chosen() { [[ -z $2 || " $2 " == *" $1 "* ]]; }

# A folder for one run: the input as in.EXT, a header, an old page with
# --force, and a folder for temporary files.
prepare() {
  local folder=$1 input=$2 mode=$3
  rm -rf "$folder"
  mkdir -p "$folder/tmp"
  [[ -n $input ]] && cp "$root/$input" "$folder/in.${input##*.}"
  printf '<p>Head</p>\n' >"$folder/head.htm"
  [[ $mode == force ]] && printf 'old page\n' >"$folder/out.htm"
  return 0
}

# The words of a command for a run in its folder.
words_of() {
  local input=$1 words=$2 mode=$3
  words=${words//IN/in.${input##*.}}
  words=${words//OUT/out.htm}
  words=${words//HEAD/head.htm}
  [[ $mode == force ]] && words+=" --force"
  echo "$words"
}

# One run with one failure; prints "command call result detail".
sweep_one() {
  local name=$1 input=$2 words=$3 mode=$4 call=$5 error=$6 n=$7
  local folder="$work/runs/$name.$mode.$call.$error.$n"
  prepare "$folder" "$input" "$mode"
  local status=0
  # shellcheck disable=SC2046
  (cd "$folder" && TMPDIR="$folder/tmp" strace -f -qq -o /dev/null -e trace="$call" \
    -e inject="$call:error=$error:when=$n" "$velmora" $(words_of "$input" "$words" "$mode") \
    >out.log 2>err.log) || status=$?

  local page=absent
  if [[ -e $folder/out.htm ]]; then
    if cmp -s "$folder/out.htm" "$work/expected/$name.htm"; then page=new
    elif [[ $mode == force ]] && [[ $(cat "$folder/out.htm") == "old page" ]]; then page=old
    else page=other
    fi
  fi
  local before=absent
  [[ $mode == force ]] && before=old
  local left
  left=$(find "$folder" -name '.velmora-*' | head -1)
  local named=0
  [[ -n $left ]] && grep -q "could not be removed" "$folder/err.log" && named=1

  local broke=""
  if ((status > 128)); then broke="ended by signal $((status - 128))"
  elif [[ $page == other ]]; then broke="exit $status with another page (cut short or made otherwise)"
  elif [[ -n $left && $named == 0 ]]; then broke="exit $status, temporary folder left"
  elif ((status == 0)) && [[ $page != new ]]; then broke="exit 0 without the page"
  elif ((status == 127)) && [[ $page != "$before" ]]; then broke="did not start, yet the page changed"
  elif ((status == 2)) && [[ $page != "$before" ]]; then broke="exit 2, yet the page changed"
  elif ((status != 0 && status != 1 && status != 2 && status != 127)); then broke="exit $status"
  fi
  if [[ -n $broke ]]; then
    echo "$name $call broke $error $mode N=$n: $broke: $(head -c 200 "$folder/err.log" | tr '\n' ' ')"
  else
    echo "$name $call held"
  fi
  rm -rf "$folder"
}
export -f prepare words_of sweep_one
export root work velmora

# The calls a run makes and how often, from a run that fails nothing; and
# the page it writes.
mkdir -p "$work/expected" "$work/runs"
plan="$work/plan"
: >"$plan"
for entry in "${commands[@]}"; do
  IFS='|' read -r name input words <<<"$entry"
  chosen "$name" "${FAULT_SWEEP_COMMANDS:-}" || continue
  for mode in new force; do
    folder="$work/clean.$name.$mode"
    prepare "$folder" "$input" "$mode"
    # shellcheck disable=SC2046
    (cd "$folder" && TMPDIR="$folder/tmp" strace -f -qq -o trace.txt "$velmora" \
      $(words_of "$input" "$words" "$mode") >/dev/null 2>&1) ||
      { echo "$name ($mode) fails without a fault" >&2; exit 1; }
    cp "$folder/out.htm" "$work/expected/$name.htm"
    grep -oE '^[0-9]+ +[a-z0-9_]+\(' "$folder/trace.txt" | awk '{ print $2 }' | tr -d '(' | sort | uniq -c |
      while read -r count call; do
        [[ " ${not_swept//$'\n'/ } " == *" $call "* ]] && continue
        chosen "$call" "${FAULT_SWEEP_CALLS:-}" || continue
        for error in EIO ENOSPC; do
          for ((n = 1; n <= count; n++)); do
            printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$input" "$words" "$mode" "$call" "$error" "$n"
          done
        done
      done >>"$plan"
  done
done

echo "$(wc -l <"$plan") runs, $jobs at once..." >&2
results="$work/results"
tr '\t\n' '\0\0' <"$plan" | xargs -0 -n 7 -P "$jobs" bash -c 'sweep_one "$@"' sweep >"$results"

printf '%-10s %-12s %6s %6s\n' command call held broke
awk '{ key = $1 " " $2; if ($3 == "held") held[key] += 1; else broke[key] += 1; seen[key] = 1 }
     END { for (k in seen) { split(k, p, " "); printf "%-10s %-12s %6d %6d\n", p[1], p[2], held[k], broke[k] } }' \
  "$results" | sort
awk '$3 == "held" { held += 1 } $3 == "broke" { broke += 1; if ($2 == "read" || $2 == "pread64") reads += 1 }
     END { printf "total: %d held, %d broke (%d of them failed reads)\n", held, broke, reads }' "$results"
if grep -q ' broke ' "$results"; then
  echo
  echo "Breaks:"
  grep ' broke ' "$results" | sort
fi
