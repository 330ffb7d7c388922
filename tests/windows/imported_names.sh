#!/bin/sh
# A program imports exactly the names given from a DLL.
# Usage: imported_names.sh OBJDUMP PROGRAM DLL NAME...
objdump=$1
program=$2
dll=$3
shift 3
expected=$(printf '%s\n' "$@" | sort)
# objdump -p lists each DLL's imports after its "DLL Name:" line, one a line
# after the hint, up to an empty line.
actual=$("$objdump" -p "$program" | awk -v dll="$dll" '
  /DLL Name:/ { reading = ($3 == dll); next }
  reading && /^$/ { reading = 0 }
  reading && $1 ~ /^[0-9a-f]+$/ && NF >= 3 { print $3 }' | sort)
if [ "$actual" != "$expected" ]; then
  printf '%s imports from %s:\n%s\nexpected:\n%s\n' "$program" "$dll" "$actual" "$expected"
  exit 1
fi
