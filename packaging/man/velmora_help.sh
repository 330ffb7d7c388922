#!/bin/sh
# velmora's help as help2man reads it: the program's own help, then a
# Commands section with each command's help under its usage line.
# Usage: velmora_help.sh PATH/TO/velmora --help|--version
set -eu
PATH=$(dirname "$1"):$PATH
if [ "$2" != --help ]; then exec velmora "$2"; fi

# The help's first line, the program's summary, is the page's NAME line.
velmora --help | sed -n '/^Usage: /,$p'
printf '\n*Commands*\n\n'
for command in $(velmora --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z]*\) .*/\1/p'); do
  # The usage line heads the command; its description, options and notes
  # follow; the headings and the help option that every command has are left out.
  velmora "$command" --help | awk '
    NR == 1 { description = $0; next }
    /^Usage: / { sub(/^Usage: /, ""); print $0 ":"; print "  " description; next }
    /^(Positionals|Options):$/ || /^  -h,--help / { next }
    { print }'
  echo
done
