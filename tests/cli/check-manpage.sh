#!/usr/bin/env bash
# check-manpage.sh BUILD_DIR TREMLA TREE: installs the manual page into TREE, renders it with
# man's warnings on and checks that it documents what the program itself lists: every option
# of --help, every output column of --list, every sort key it accepts and every environment variable
# it reads.
# Prints "SKIPPED: ..." when man or the page (help2man) is missing.
set -euo pipefail
build=$1 tremla=$2 tree=$3

source "$(dirname "$0")/shell-checks.sh"
command -v man >/dev/null || { echo "SKIPPED: man is not installed"; exit 0; }
install_commandline "$build" "$tree"
page=$tree/usr/share/man/man1/tremla.1.gz
[[ -f $page ]] || { echo "SKIPPED: no manual page was built (help2man)"; exit 0; }

if ! MANWIDTH=80 man --warnings -l "$page" >"$tree/page.txt" 2>"$tree/warnings.txt"; then
    fail "man could not render the page"
fi
if [[ -s $tree/warnings.txt ]]; then
    fail "man warns:"
    cat "$tree/warnings.txt"
fi
text=$(<"$tree/page.txt")

# The text of one section: from its heading to the next one at the margin.
section() { awk -v name="$1" '/^[A-Z]/ { on = ($0 == name) ; next } on' "$tree/page.txt"; }

[[ $(section NAME) == *"tremla - "* ]] || fail "NAME does not read \"tremla - ...\""
for heading in SYNOPSIS DESCRIPTION OPTIONS "LIST OUTPUT" "EXIT STATUS" ENVIRONMENT FILES; do
    grep -qx "$heading" <<<"$text" || fail "no section $heading"
done

options=$(section OPTIONS)
while read -r option; do
    grep -q -- "$option" <<<"$options" || fail "OPTIONS does not name $option"
done < <("$tremla" --help | grep -o -- '--[a-z-]*' | sort -u)

columns=$(section "LIST OUTPUT")
header=$("$tremla" --list --demo --format csv 2>/dev/null | sed -n 1p)
[[ -n $header ]] || fail "tremla --list --demo printed no header"
IFS=, read -r -a names <<<"$header"
# Each column is the tag of an entry of its own, or one of a few names sharing a tag.
for column in "${names[@]}"; do
    grep -qE "^ {7}([^ ]+, )*$column(, [^ ]+)*( {2,}|$)" <<<"$columns" ||
        fail "LIST OUTPUT has no entry for the column $column"
done

for key in $(sort_keys "$tremla"); do
    grep -qw -- "$key" <<<"$options" || fail "OPTIONS does not name the sort key $key"
done

statuses=$(section "EXIT STATUS")
for status in 0 1 2 64; do
    grep -qx "  *$status" <<<"$statuses" || grep -q "^ *$status  " <<<"$statuses" ||
        fail "EXIT STATUS does not give $status"
done
# The program reads its environment variables by their names as plain (8-bit) strings.
variables=$(grep -ao 'TREMLA_[A-Z_]*' "$tremla" | sort -u)
[[ -n $variables ]] || fail "found no TREMLA_ variable names in $tremla"
for variable in $variables; do
    grep -qw "$variable" <<<"$(section ENVIRONMENT)" || fail "ENVIRONMENT does not name $variable"
done
grep -q "Tremla.conf" <<<"$(section FILES)" || fail "FILES does not name the settings file"

exit $failed
