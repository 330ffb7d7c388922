#!/usr/bin/env bash
# Runs every fuzz target (or the TARGETs named) for SECONDS (default 3600), two
# at a time, and prints per target its time, executions, coverage and findings.
# The grown corpora, findings and logs stay in build/fuzz-long/, outside the
# source tree; each run starts from the seed corpus and what earlier long runs
# grew.
#
#   scripts/fuzz-long.sh [SECONDS [TARGET...]]
source "$(dirname "$0")/preamble.sh"

seconds=${1:-3600}
shift $(($# > 0 ? 1 : 0))
build_preset fuzz

bin=build/fuzz/tests/fuzz
work=build/fuzz-long
mkdir -p "$work"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in "$bin"/*_fuzz; do targets+=("$(basename "$program" _fuzz)"); done
fi
for name in "${targets[@]}"; do
  [[ -x $bin/${name}_fuzz ]] || { echo "fuzz-long: no target named $name" >&2; exit 2; }
done

# The converters share a dictionary of the words they look for; another
# target may have one of its own, named after it.
dictionary_for() {
  if [[ $1 == *_to_* ]]; then
    echo "-dict=tests/fuzz/converters.dict"
  elif [[ -f tests/fuzz/$1.dict ]]; then
    echo "-dict=tests/fuzz/$1.dict"
  fi
}

# The limits every run of a target has, shared with the fuzz test.
mapfile -t limits < <(grep '^-' tests/fuzz/limits.txt)

run() {
  local name=$1
  mkdir -p "$work/corpus/$name" "$work/findings/$name"
  # The log goes through a pipe: a target may limit the size of the files it
  # writes (the command line target does), and that limit would cut a log file.
  "$bin/${name}_fuzz" -max_total_time="$seconds" "${limits[@]}" $(dictionary_for "$name") \
    -print_final_stats=1 -artifact_prefix="$work/findings/$name/" \
    "$work/corpus/$name" "tests/fuzz/corpus/$name" 2>&1 | cat >"$work/$name.log" || true
}

# Two at a time on these two-core machines.
for ((k = 0; k < ${#targets[@]}; k += 2)); do
  run "${targets[k]}" &
  if ((k + 1 < ${#targets[@]})); then run "${targets[k + 1]}" & fi
  wait
done

# Findings are inputs that crashed, leaked, ran out of memory or time; a slow
# unit (over 10 s) is only noted, as a stalled machine makes one too.
printf '%-16s %8s %12s %8s %8s %9s %5s\n' target seconds executions cov features findings slow
for name in "${targets[@]}"; do
  log="$work/$name.log"
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  ran=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE '[0-9]+ second' | grep -o '[0-9]*' || echo '?')
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$done_line" | grep -o '[0-9]*' || echo '?')
  features=$(grep -o 'ft: [0-9]*' <<<"$done_line" | grep -o '[0-9]*' || echo '?')
  findings=$(find "$work/findings/$name" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$work/findings/$name" -type f -name 'slow-unit-*' | wc -l)
  printf '%-16s %8s %12s %8s %8s %9s %5s\n' "$name" "$ran" "$executions" "$cov" "$features" "$findings" "$slow"
done
