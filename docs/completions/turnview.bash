# bash completion for turnview: its options, the values of --me, --lang and --map, folders for
# --pictures, and files for the rest (TURN.BIN above all).
_turnview() {
    local current previous
    current=${COMP_WORDS[COMP_CWORD]}
    previous=${COMP_WORDS[COMP_CWORD - 1]}
    # "--me=y" comes split at the '=' where COMP_WORDBREAKS holds it, as by default.
    if [[ $previous == = && $COMP_CWORD -ge 2 ]]; then
        previous=${COMP_WORDS[COMP_CWORD - 2]}
        # The map's style comes only after '=': "--map TURN.BIN" names the file.
        if [[ $previous == --map ]]; then
            mapfile -t COMPREPLY < <(compgen -W 'tiles shapes' -- "$current")
            return
        fi
    fi
    case $previous in
        --me)
            mapfile -t COMPREPLY < <(compgen -W 'blue yellow white' -- "$current")
            return
            ;;
        --lang)
            mapfile -t COMPREPLY < <(compgen -W 'ja en ja+en' -- "$current")
            return
            ;;
        --pictures)
            mapfile -t COMPREPLY < <(compgen -d -- "$current")
            return
            ;;
        --at | --play)
            mapfile -t COMPREPLY < <(compgen -W 'first last' -- "$current")
            return
            ;;
    esac
    case $current in
        --me=* | --lang=* | --at=* | --play=* | --map=*)
            local option=${current%%=*} values
            case $option in
                --me) values='blue yellow white' ;;
                --lang) values='ja en ja+en' ;;
                --at) values='first last' ;;
                --map) values='tiles shapes' ;;
                *) values='' ;;
            esac
            mapfile -t COMPREPLY < <(compgen -P "$option=" -W "$values" -- "${current#*=}")
            return
            ;;
        -*)
            mapfile -t COMPREPLY < <(compgen -W '--map --at --play --me --lang --summary
                --compare --timeline --chronicle --pictures --csv --help --version -h -V --' \
                -- "$current")
            return
            ;;
    esac
    mapfile -t COMPREPLY < <(compgen -f -- "$current")
}
complete -o filenames -F _turnview turnview
