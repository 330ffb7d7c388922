#!/usr/bin/env bash
# Source coverage of the fuzz targets over their corpora: the seed corpus and
# what scripts/fuzz-long.sh grew in build/fuzz-long/. Builds the targets with
# Clang's profile instrumentation (without the sanitizers) in
# build/fuzz-coverage/, runs each once over its corpus, and prints llvm-cov's
# report for the code under test; the lines never reached are listed in
# build/fuzz-coverage/unreached.txt.
source "$(dirname "$0")/preamble.sh"

build=build/fuzz-coverage
build_preset fuzz "$build" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate"

bin=$build/tests/fuzz
profiles=$build/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
objects=()
for program in "$bin"/*_fuzz; do
  name=$(basename "$program" _fuzz)
  corpora=("tests/fuzz/corpus/$name")
  if [[ -d build/fuzz-long/corpus/$name ]]; then corpora+=("build/fuzz-long/corpus/$name"); fi
  LLVM_PROFILE_FILE="$profiles/$name.profraw" "$program" -runs=0 "${corpora[@]}" >"$profiles/$name.log" 2>&1
  objects+=(-object "$program")
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"

# The code under test: the library, the program text reader and the plain
# parts of the program that the targets reach.
sources=(library/src components/pluvex6/src core app/shell cli)
ignored='(tests/|/usr/)'
llvm-cov report "${objects[@]:1}" -instr-profile="$profiles/all.profdata" \
  -ignore-filename-regex="$ignored" "${sources[@]}"
llvm-cov show "${objects[@]:1}" -instr-profile="$profiles/all.profdata" -ignore-filename-regex="$ignored" \
  -show-line-counts -format=text "${sources[@]}" |
  awk -F'|' '/^\/.*:$/ { file = $0; next } $2 ~ /^ *0$/ { print file " " $1 ": " $3 }' >"$build/unreached.txt"
echo "Lines never reached: $(wc -l <"$build/unreached.txt") (listed in $build/unreached.txt)"
