# bash completion for quillbrook-code: the generators, then the fields of the one named,
# and the themes for theme=, as the program itself lists them (so the two never disagree).

_quillbrook_code_generators() {
    "$1" --help 2>/dev/null | awk '/^Generators:/ { on = 1; next } on { print $1 }'
}

_quillbrook_code_fields() {
    "$1" "$2" --help 2>/dev/null | awk '
        /^N is a slot, 0 to [0-9]+\.$/ { last = $NF + 0 }
        listing {
            for (column = 1; column <= 2; column++) {
                name = $column
                if (name == "-") continue
                if (name ~ /^slotN/) {
                    for (slot = 0; slot <= last; slot++) { print "slot" slot substr(name, 6) "=" }
                } else if (!seen[name]++) {
                    print name "="
                }
            }
        }
        /^  NAME  / { listing = 1 }'
}

_quillbrook_code() {
    local program=${COMP_WORDS[0]} line=${COMP_LINE:0:COMP_POINT}
    local current=${line##*[[:space:]]}
    local -a words
    read -ra words <<<"$line"
    [[ -z $current ]] && words+=("")
    COMPREPLY=()

    # --page KIND goes before the generator and changes nothing after it.
    if [[ ${words[1]} == --page ]]; then
        if ((${#words[@]} == 3)); then
            COMPREPLY=($(compgen -W "2006 today" -- "$current"))
            return
        fi
        words=("${words[0]}" "${words[@]:3}")
    fi

    if ((${#words[@]} <= 2)); then
        COMPREPLY=($(compgen -W "$(_quillbrook_code_generators "$program") save-settings save-friends check themes --page --help --version" -- "$current"))
        return
    fi

    local generator=${words[1]} options=--help
    case $generator in
        save-settings | save-friends)
            if ((${#words[@]} == 3)); then
                COMPREPLY=($(compgen -f -- "$current"))
                return
            fi
            [[ $generator == save-settings ]] && generator=page-style || generator=friends
            ;;
        check)
            # check [--json] GENERATOR [NAME=VALUE]...: the generator is the first other word.
            local word
            generator=
            for word in "${words[@]:2:${#words[@]}-3}"; do
                [[ $word != --json ]] && { generator=$word; break; }
            done
            if [[ -z $generator ]]; then
                COMPREPLY=($(compgen -W "$(_quillbrook_code_generators "$program") --json" -- "$current"))
                return
            fi
            options=--json
            ;;
    esac

    if [[ $current == *=* ]]; then
        # A file to read first: complete the path after the "=".
        local name=${current%%=*} prefix=
        [[ $COMP_WORDBREAKS == *=* ]] || prefix="$name="
        if [[ $name == settings || $name == list ]]; then
            local path
            while IFS= read -r path; do COMPREPLY+=("$prefix$path"); done \
                < <(compgen -f -- "${current#*=}")
        elif [[ $name == theme ]]; then
            # A theme by its file name, which has no spaces in ours.
            local file quoted
            while IFS=$'\t' read -r _ file; do
                file=${file##*/}
                file=${file%.[mM][yY][sS]}
                [[ $file == "${current#*=}"* ]] || continue
                printf -v quoted '%q' "$file"
                COMPREPLY+=("$prefix$quoted")
            done < <("$program" themes 2>/dev/null)
        fi
        return
    fi

    COMPREPLY=($(compgen -W "$(_quillbrook_code_fields "$program" "$generator") $options" -- "$current"))
    # A field name goes on into its value.
    [[ ${COMPREPLY[*]} == *= ]] && compopt -o nospace 2>/dev/null
}

complete -F _quillbrook_code quillbrook-code
