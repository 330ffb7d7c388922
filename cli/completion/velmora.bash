# bash completion for velmora, the command-line front end of Velmora.

_velmora()
{
    local cur prev words cword split
    # -s: a value after "--option=" is completed as one after "--option".
    _init_completion -s || return

    local commands="text template code list table tbl"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            text | template | code | list | table | tbl)
                command=${words[i]}
                break
                ;;
        esac
    done

    case $prev in
        -o | --output | --header | --footer)
            _filedir
            return
            ;;
        --out-dir)
            _filedir -d
            return
            ;;
        --encoding | --page-encoding)
            COMPREPLY=($(compgen -W "auto utf-8 windows-1252" -- "$cur"))
            return
            ;;
        --separator)
            COMPREPLY=($(compgen -W "comma semicolon space tab" -- "$cur"))
            return
            ;;
        --split)
            COMPREPLY=($(compgen -W "lines blank numerals asterisks" -- "$cur"))
            return
            ;;
        --style)
            COMPREPLY=($(compgen -W "unspecified 1 i I a A disc circle square" -- "$cur"))
            return
            ;;
        -j | --jobs | --margin | --tab-spaces | --padding | --items | --start | --width | --border | \
            --cellpadding | --cellspacing | --title | --text-color | --background-color)
            return
            ;;
    esac
    $split && return

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands -h --help -V --version -q --quiet" -- "$cur"))
        return
    fi

    local files="-o --output --out-dir -f --force -j --jobs"
    local page="--header --footer --text-color --background-color"
    local options
    case $command in
        text) options="$files $page --encoding --page-encoding" ;;
        template) options="-o --output --title $page --page-encoding -f --force" ;;
        code) options="$files --margin --tab-spaces --encoding --page-encoding" ;;
        list) options="$files --ordered --style --split --items --numbered --start --wrapper --center --encoding --page-encoding" ;;
        table) options="$files --separator --padding --wrapper --center-text --center-table --text-color --background-color --width --border --cellpadding --cellspacing --csv --header-row --encoding --page-encoding" ;;
        tbl) options="$files --page-encoding" ;;
    esac
    options+=" -h --help -q --quiet"

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == tbl ]]; then
        _filedir tbl
    else
        _filedir
    fi
} &&
    complete -F _velmora velmora
