#!/bin/sh
# velmora's help as help2man reads it: the program's own help, then a
# Commands section with each command's help under its usage line.
# Usage: velmora_help.sh PATH/TO/velmora --help|--version
set -eu
PATH=$(dirname "$1"):$PATH
if [ "$2" != --help ]; then exec velmora "$2"; fi

# The usage line and the commands and options; the summary below the usage
# line is the page's NAME line, and the note on where to read more ends the
# help, not the page.
velmora --help | sed -e 2d -e "/^Run 'velmora COMMAND/,\$d"
printf '\n*Commands*\n\n'
for command in $(velmora --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p'); do
  # The usage line heads the command, its description below it; the groups
  # of options follow, without the help option that every command has.
  velmora "$command" --help | awk '
    NR == 1 { sub(/^Usage: /, ""); print $0 ":"; next }
    NR == 2 { print "  " $0; next }
    /^  -h, --help / { next }
    { print }'
  echo
done
