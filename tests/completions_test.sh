#!/usr/bin/env bash
# The shells' completions: every option --help names is in each; bash's completes options,
# --me's and --lang's values (also after '=', split off or not) and files; zsh and fish read
# their scripts without an error. A shell that is missing is skipped, unless
# TURNVIEW_REQUIRE_TOOLS=1 asks for every one.
#   bash tests/completions_test.sh TURNVIEW
set -euo pipefail
turnview=$1
completions=$(cd "$(dirname "$0")/../docs/completions" && pwd)
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# Every option as --help lists it ("  --map", "  -h, --help"), but -- itself.
mapfile -t options < <("$turnview" --help | grep -oE '^  (-[A-Za-z], )?--[a-z]+' | grep -oE -- '--[a-z]+')
[ ${#options[@]} -ge 10 ] || fail "--help names only ${#options[@]} options"
for file in turnview.bash _turnview turnview.fish; do
    for option in "${options[@]}"; do
        name=${option#--}
        grep -qE -- "(--$name\\b|-l $name\\b)" "$completions/$file" || fail "$file lacks $option"
    done
done

# bash: the words so far, the one being completed last, and what it offers.
# shellcheck source=/dev/null
source "$completions/turnview.bash"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/TURN.BIN" "$scratch/OTHER.BIN"
expect_bash() {
    local want=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _turnview
    local got="${COMPREPLY[*]}"
    [ "$got" = "$want" ] || fail "bash: '$*' gave '$got', not '$want'"
}
expect_bash "--lang" turnview --la
expect_bash "--map --me" turnview --m
expect_bash "ja ja+en" turnview --lang j
expect_bash "blue yellow white" turnview --summary x --me ''
expect_bash "white" turnview --me = w
expect_bash "--lang=en" turnview --lang=e
expect_bash "shapes" turnview --map = s
expect_bash "--map=shapes" turnview --map=s
expect_bash "$scratch/TURN.BIN" turnview --map "$scratch/T"
expect_bash "$scratch/TURN.BIN" turnview "$scratch/T"

for shell in zsh fish; do
    if ! command -v "$shell" > /dev/null; then
        [ "${TURNVIEW_REQUIRE_TOOLS:-0}" = 1 ] && fail "$shell is missing" || echo "SKIPPED: $shell"
        continue
    fi
    case $shell in
        zsh) zsh -n "$completions/_turnview" || fail "zsh cannot read _turnview" ;;
        fish)
            fish --no-execute "$completions/turnview.fish" || fail "fish cannot read turnview.fish"
            for case in "--lang :en ja ja+en" "--me :blue white yellow"; do
                got=$(fish -c "source '$completions/turnview.fish'; complete -C 'turnview ${case%%:*}'" |
                    cut -f1 | sort | xargs)
                [ "$got" = "${case#*:}" ] || fail "fish: '${case%%:*}' gave '$got'"
            done
            ;;
    esac
done
exit $failed
