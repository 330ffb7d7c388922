#!/bin/sh
# velm877's own options as installed: --help and --version (-h, -v, -V) answer on
# standard output and end with 0, a wrong use is refused on standard error
# with 2, each at once and without a window: once with no display at all, and
# once on Qt's offscreen platform; with no display, a start says so.
# Usage: program_options.sh PREFIX VERSION WORK_FOLDER
. "$(dirname "$0")/checks.sh"
prefix=$1 version=$2 work=$3
rm -rf "$work"
mkdir -p "$work"

# check ENVIRONMENT ARGUMENTS STATUS STDOUT STDERR: the first line of each
# stream is compared, "" meaning the stream stays empty.
check() {
  environment=$1 arguments=$2 status=$3 out=$4 err=$5
  # shellcheck disable=SC2086 # the arguments are words
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment \
    timeout 20 "$prefix/bin/velm877" $arguments >"$work/out" 2>"$work/err" && got=0 || got=$?
  what="velm877 $arguments (${environment:-no display})"
  [ "$got" = "$status" ] || fail "$what ended with $got, not $status: $(cat "$work/out" "$work/err")"
  [ "$(head -1 "$work/out")" = "$out" ] || fail "$what printed '$(head -1 "$work/out")', not '$out'"
  [ "$(head -1 "$work/err")" = "$err" ] || fail "$what said '$(head -1 "$work/err")' on standard error, not '$err'"
}

for environment in "" QT_QPA_PLATFORM=offscreen; do
  while IFS='|' read -r arguments status out err; do
    check "$environment" "$arguments" "$status" "$out" "$err"
  done <<CASES
--version|0|velm877 $version|
-v|0|velm877 $version|
-V|0|velm877 $version|
-platform offscreen --version|0|velm877 $version|
--help|0|Usage: velm877 [options] [FILE.tbl]|
-h|0|Usage: velm877 [options] [FILE.tbl]|
--bogus|2||velm877: Unknown option 'bogus'.
-x one.tbl|2||velm877: Unknown option 'x'.
-style|2||velm877: Missing value after '-style'.
one.tbl two.tbl|2||velm877: Only one table file can be opened.
CASES
done

# With no display the window cannot open: said in the program's words, with
# exit status 1 (not Qt's abort), with a table file named or none.
no_display="velm877: No display was found to open the window on; velmora converts files without one."
check "" "$work/prices.tbl" 1 "" "$no_display"
check "" "" 1 "" "$no_display"

# The help names every option.
env -u DISPLAY "$prefix/bin/velm877" --help >"$work/help"
for option in '-h, --help' '-v, -V, --version' 'FILE.tbl'; do
  grep -qF -- "$option" "$work/help" || fail "velm877 --help does not name $option"
done
