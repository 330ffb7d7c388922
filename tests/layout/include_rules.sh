#!/bin/sh
# The folders stand in layers, each including only those below it:
# - every file that core/ or cli/ includes in quotes lies beside the
#   including file, under its own top folder (the include root of its
#   library), in core/ or in the conversion library, never in app/; and no
#   file of core/ includes a Qt header;
# - in app/, only the window (shell/) and main.cpp include from shell/, and
#   the folders' includes of each other form no loop (no two folders include
#   each other, directly or through others).
# Prints each include that breaks this.
# Usage: include_rules.sh SOURCE_FOLDER
cd "$1" || exit 2
status=0
quoted_includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

for file in $(find core cli -name '*.cpp' -o -name '*.h'); do
  folder=$(dirname "$file")
  for name in $(quoted_includes "$file"); do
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

# The folder-to-folder includes of app/, one "from to" line each.
edges=$(mktemp) || exit 2
trap 'rm -f "$edges" "$edges.loop"' EXIT
for file in $(find app -name '*.cpp' -o -name '*.h'); do
  [ "$file" = app/main.cpp ] && continue
  from=$(echo "$file" | cut -d/ -f2)
  for name in $(quoted_includes "$file"); do
    to=${name%%/*}
    [ "$to" != "$name" ] && [ -d "app/$to" ] || continue
    if [ "$to" = shell ] && [ "$from" != shell ]; then
      echo "$file includes \"$name\": only the window includes from app/shell/"
      status=1
    fi
    echo "app/$from app/$to" >>"$edges"
  done
done
if ! sort -u "$edges" | tsort >/dev/null 2>"$edges.loop"; then
  echo "folders of app/ include each other:"
  grep -v 'input contains a loop' "$edges.loop" | sed 's/^tsort: */  /'
  status=1
fi
exit $status
