#!/bin/sh
# The shared core and the command line stand apart from the desktop program:
# every file that core/ or cli/ includes in quotes lies beside the including
# file, under its own top folder (the include root of its library), in core/
# or in the conversion library, never in app/; and no file of
# core/ includes a Qt header. Prints each include that breaks this.
# Usage: include_rules.sh SOURCE_FOLDER
cd "$1" || exit 2
status=0
for file in $(find core cli -name '*.cpp' -o -name '*.h'); do
  folder=$(dirname "$file")
  for name in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
    found=""
    for root in "$folder" "${file%%/*}" core library/include; do
      if [ -f "$root/$name" ]; then found="$root/$name"; break; fi
    done
    case "$found" in
      "") echo "$file includes \"$name\", which is in none of its own folders, core/ or the library"; status=1 ;;
      app/* | */app/* | *../*) echo "$file includes \"$name\" from the desktop program ($found)"; status=1 ;;
    esac
  done
done
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' core; then
  echo "core/ includes Qt headers (above)"
  status=1
fi
exit $status
