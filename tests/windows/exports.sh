#!/bin/sh
# The export table of a DLL holds exactly the names given, sorted.
# Usage: exports.sh OBJDUMP DLL NAME...
objdump=$1
dll=$2
shift 2
expected=$(printf '%s\n' "$@" | sort)
# objdump -p lists the table after "[Ordinal/Name Pointer] Table".
actual=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p' | sort)
if [ "$actual" != "$expected" ]; then
  printf '%s exports:\n%s\nexpected:\n%s\n' "$dll" "$actual" "$expected"
  exit 1
fi
