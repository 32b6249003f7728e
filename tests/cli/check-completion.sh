#!/usr/bin/env bash
# check-completion.sh BUILD_DIR TREMLA TREE COMPLETIONS_DIR: installs the bash completion into
# TREE, sources it in a plain bash (no bash-completion needed) and checks what it offers: the
# options of --help, values the program accepts, and the words after break characters (':' and
# '=') that bash is to replace.
set -euo pipefail
build=$1 tremla=$2 tree=$3 completions=$4

source "$(dirname "$0")/shell-checks.sh"
install_commandline "$build" "$tree"
script=$tree/usr/$completions/tremla
[[ -f $script ]] || { echo "FAIL: the completion is not installed as $script"; exit 1; }
# shellcheck source=/dev/null
source "$script"
[[ $(complete -p tremla) == *"-F _tremla tremla"* ]] || { echo "FAIL: no completion for tremla"; exit 1; }

mkdir -p "$tree/here/feeds" "$tree/here/fixes"
touch "$tree/here/fix.nmea"
cd "$tree/here"

# compopt works only while bash completes; this one notes what the completion asks of it.
compopt() { compopt_asked+=("$*"); }

# What completing at the end of LINE offers, sorted, one a line.
complete_line() {
    COMP_LINE=$1 COMP_POINT=${#1}
    COMPREPLY=() compopt_asked=()
    # Completion functions run without errexit, as in an interactive shell.
    set +e
    _tremla
    set -e
    [[ ${#COMPREPLY[@]} -eq 0 ]] || printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() {
    local line=$1 expected
    expected=$(tr ' ' '\n' <<<"$2" | sed '/^$/d' | sort)
    local got
    got=$(complete_line "$line")
    [[ $got == "$expected" ]] || fail "[$line] offers [$(echo $got)], not [$2]"
}

# The long options are those of --help, hidden ones left out.
expect "tremla --" "$("$tremla" --help | grep -o -- '^ *\(-[a-z], \)\?--[a-z-]*' | grep -o -- '--[a-z-]*')"
expect "tremla --p" "--period --position --position-source"
expect "tremla --list --search x --no-m" "--no-magnitude-filter"
expect "tremla --period " "hour day week month"
expect "tremla --period w" "week"
expect "tremla --period=m" "month"
expect "tremla --format " "csv tsv geojson"
expect "tremla --format=t" "tsv"
expect "tremla --sort magnitude:" "asc desc"
expect "tremla --sort=depth:d" "desc"
expect "tremla --sort time" "time timeUpdated timeZoneOffset timeZone"
expect "tremla --position-source " "system nmea: fixed: off"
expect "tremla --position-source n" "nmea:"
expect "tremla --position-source nmea:fi" "fix.nmea fixes/"
expect "tremla --position-source=nmea:fix." "fix.nmea"
expect "tremla --feed-base-url fe" "feeds/"
expect "tremla --position " ""
expect "tremla --search " ""
expect "tremla --query --order " "time time-asc magnitude magnitude-asc"
expect "tremla --query --order=magnitude-" "magnitude-asc"
expect "tremla --query --catalog-format " "geojson text"
expect "tremla --query --lim" "--limit"
expect "tremla --query --start " ""

# A unique value that goes on ("nmea:", a folder) leaves the cursor at its end; others get a space.
nospace() {
    complete_line "$1" >/dev/null
    [[ " ${compopt_asked[*]} " == *" -o nospace "* ]]
}
nospace "tremla --position-source n" || fail "a space would follow nmea:"
nospace "tremla --feed-base-url fe" || fail "a space would follow feeds/"
! nospace "tremla --period w" || fail "no space would follow week"
! nospace "tremla --position-source nmea:fix." || fail "no space would follow fix.nmea"

# The sort keys are those the program accepts.
expect "tremla --sort " "$(sort_keys "$tremla")"

# Every period and format offered is accepted.
for value in $(complete_line "tremla --period "); do
    "$tremla" --list --demo --period "$value" >/dev/null 2>&1 || fail "tremla refuses --period $value"
done
for value in $(complete_line "tremla --order "); do
    # A port that nobody serves: the run fails to download (1), but takes the option (not 64).
    status=0
    "$tremla" --query --order "$value" --catalog-url http://127.0.0.1:1/ --start 2000-01-01 \
        --end 2000-01-01 >/dev/null 2>&1 || status=$?
    [[ $status -ne 64 ]] || fail "tremla refuses --order $value"
done
for value in $(complete_line "tremla --format "); do
    "$tremla" --list --demo --format "$value" >/dev/null 2>&1 || fail "tremla refuses --format $value"
done

exit $failed
