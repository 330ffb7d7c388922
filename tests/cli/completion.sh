#!/bin/bash
# The shell completions offer exactly the options that `velmora --help` and
# each command's --help name: bash and fish through the shells themselves,
# zsh by the names its file holds.
# Usage: completion.sh VELMORA COMPLETION_FOLDER
set -u
velmora=$1
folder=$2
failed=0

# The option names a help text lists ("  -o, --output FILE", "      --csv"),
# sorted, one a line.
options_in_help() {
    "$velmora" "$@" --help | sed -n -e 's/^ \{2\}\(-[a-zA-Z]\), \(--[^ ]*\).*/\1\n\2/p' \
        -e 's/^ \{2,6\}\(--[^ ]*\).*/\1/p' | sort -u
}

# The bash completion of the words, sorted, one a line.
bash_completes() {
    bash -c '
        _init_completion() {
            words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; cur=${words[cword]}; prev=${words[cword-1]}; split=false
            if [[ $1 == -s && $cur == --*=* ]]; then prev=${cur%%=*}; cur=${cur#*=}; split=true; fi
        }
        _filedir() { :; }
        complete() { :; }
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _velmora
        printf "%s\n" "${COMPREPLY[@]}"' bash "$folder/velmora.bash" "$@" | sort -u
}

# The fish completion of a command line, names only, sorted.
fish_completes() {
    fish --no-config -c "source $folder/velmora.fish; complete -C '$1'" | cut -f1 | sort -u
}

differs() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"
        diff <(echo "$2") <(echo "$3")
        failed=1
    fi
}

commands="text template code list table tbl"
top=$( (options_in_help; echo "$commands" | tr ' ' '\n') | sort -u)
differs "bash offers the commands and the program's options" "$top" "$(bash_completes velmora '')"
for command in $commands; do
    expected=$( (options_in_help "$command"; printf -- '-q\n--quiet\n') | sort -u)
    differs "bash: options of $command" "$expected" "$(bash_completes velmora "$command" -)"
    long=$(echo "$expected" | grep -- '^--')
    differs "fish: options of $command" "$long" "$(fish_completes "velmora $command --")"
    for option in $expected; do
        grep -q -- "$option\b" "$folder/_velmora" || { echo "FAIL: zsh lacks $option"; failed=1; }
    done
    grep -q "^  $command)" "$folder/_velmora" || { echo "FAIL: zsh lacks the command $command"; failed=1; }
done
# A value after "--option=" is completed as one after "--option".
differs "bash: --separator=se" semicolon "$(bash_completes velmora table --separator=se)"
differs "bash: --page-encoding=" "$(printf 'auto\nutf-8\nwindows-1252')" "$(bash_completes velmora tbl --page-encoding=)"
differs "bash: --quiet=" "" "$(bash_completes velmora text --quiet=)"
exit $failed
