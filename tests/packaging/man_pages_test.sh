#!/usr/bin/env bash
# The man pages say what the programs do:
#   man_pages_test.sh ZANTOR_KEYS zantor-keys.1 pc-zantor.1 accelerator_table.inc
# - both pages render without a warning from groff;
# - zantor-keys.1 names every option, key name, alias and exit status of `zantor-keys --help`,
#   and nothing it does not know; each of its examples prints what the page shows;
# - pc-zantor.1 lists every PC key of the accelerator table.
set -uo pipefail
keys=$1 keys_page=$2 program_page=$3 accelerators=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export LC_ALL=C.UTF-8
# groff itself: man's own filter for a pipe drops some combining accents (the bar of x̄).
render() { preconv -e UTF-8 "$1" | groff -man -Tutf8 -rLL=200n -P-cbou 2>&1; }
squeeze() { tr -s ' \t' '  ' | sed 's/^ //; s/ $//'; }
# The lines of one section (a heading at the start of a line) of a rendered page.
section() { awk -v name="$2" '/^[A-Z]/ { on = ($0 == name); next } on' <<<"$1"; }

for page in "$keys_page" "$program_page"; do
  warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

help=$("$keys" --help) || fail "zantor-keys --help failed"
text=$(render "$keys_page")

# Options, both ways: what --help lists is described, and every option described exists.
help_options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
page_options=$(section "$text" OPTIONS | grep -o -E '^ {7}--[a-z][a-z-]*' | tr -d ' ' | sort -u)
[ "$help_options" = "$page_options" ] ||
  fail "options: --help has $(echo $help_options), the page describes $(echo $page_options)"

# Every key name and alias line of --help, as the page shows it.
names_and_aliases=$(awk '/^(Key names|ASCII aliases):$/ { on = 1; next } /^$/ { on = 0 } on' \
  <<<"$help" | squeeze)
[ "$(wc -l <<<"$names_and_aliases")" -gt 60 ] || fail "too few key names in --help"
page_keys=$(section "$text" KEYS | squeeze)
while IFS= read -r line; do
  grep -qxF -- "$line" <<<"$page_keys" || fail "the page lacks the key line: $line"
done <<<"$names_and_aliases"

# Exit statuses: --help's "Exit status: 0 done, 1 ..., 2 ..." and the page's list.
help_codes=$(tr '\n' ' ' <<<"$help" | grep -o -E 'Exit status:[^.]*' | grep -o -E '\b[0-9]\b' | sort -u)
page_codes=$(section "$text" 'EXIT STATUS' | grep -o -E '^ {7}[0-9]\b' | tr -d ' ' | sort -u)
[ -n "$help_codes" ] && [ "$help_codes" = "$page_codes" ] ||
  fail "exit statuses: --help has $(echo $help_codes), the page $(echo $page_codes)"

# Every example runs, in an empty folder, and prints the lines that follow it on the page.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
examples=0
run_example() {
  examples=$((examples + 1))
  local shown got
  shown=$(printf '%s' "$expected" | squeeze)
  got=$(cd "$work" && PATH="$(dirname "$keys"):$PATH" bash -c "$command" 2>&1 | squeeze)
  [ "$got" = "$shown" ] || fail "example \`$command\` prints '$got', the page shows '$shown'"
}
command="" expected=""
while IFS= read -r line; do
  line=${line#"       "}
  if [[ $line =~ ^\ *\$\ (.*)$ ]]; then
    [ -n "$command" ] && run_example
    command=${BASH_REMATCH[1]} expected=""
  elif [ -n "$command" ] && [[ $line =~ ^\ {7} ]]; then
    expected+="${line#"       "}"$'\n'
  elif [ -n "$command" ]; then
    run_example
    command=""
  fi
done < <(section "$text" EXAMPLES)
[ -n "$command" ] && run_example
[ "$examples" -ge 4 ] || fail "only $examples examples found on the page"

# pc-zantor.1: every PC key of the accelerator table; the keypad digits as one range.
program_keys=$(section "$(render "$program_page")" KEYS)
grep -q 'Num 0 \.\.\. Num 9' <<<"$program_keys" || fail "pc-zantor.1 lacks Num 0 ... Num 9"
while IFS= read -r name; do
  [[ $name =~ ^Num\ [0-9]$ ]] && continue
  grep -qF -- "$name" <<<"$program_keys" || fail "pc-zantor.1 lacks the PC key $name"
done < <(sed -n 's/^ZANTOR_ACCEL(.*, "\(.*\)")$/\1/p' "$accelerators")
[ "$(grep -c '^ZANTOR_ACCEL(' "$accelerators")" -gt 20 ] || fail "no accelerator table read"

[ "$failures" -eq 0 ] && echo "man pages match the programs ($examples examples run)"
exit $((failures > 0))
