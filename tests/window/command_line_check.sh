#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built game with command lines that must be answered before it
# needs a screen, in an empty environment: help and version on standard
# output with status 0, one line naming a bad option or argument with
# status 2, and a real start still ending on the no-display line. Then with
# the offscreen platform Qt's own options must start the game, and every
# option Qt lists must be one the game lets through.
#
#   command_line_check.sh GAME PLANT_TRACE QT_OPTIONS VERSION
set -uo pipefail
game=$1
trace=$2
qt_options=$3
version=$4
no_display='no display: Kelvara needs a graphical session (X11 or Wayland) and could not connect to one'
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# row STATUS STDOUT_FIRST_LINE STDERR ARGUMENT...: in an empty environment
# the game given the arguments must end within 20 s with the status, the
# first line of standard output (empty: no output) and the whole of standard
# error.
row() {
    local status=$1 first=$2 err=$3
    shift 3
    local out_file err_file seen
    out_file=$(mktemp)
    err_file=$(mktemp)
    timeout 20 env -i "$game" "$@" >"$out_file" 2>"$err_file"
    seen=$?
    [ "$seen" -eq "$status" ] || fail "kelvara $*: status $seen, not $status"
    [ "$(head -n1 "$out_file")" = "$first" ] || fail "kelvara $*: standard output begins '$(head -n1 "$out_file")', not '$first'"
    [ "$(cat "$err_file")" = "$err" ] || fail "kelvara $*: standard error is '$(cat "$err_file")', not '$err'"
    rm -f "$out_file" "$err_file"
}

usage='Usage: kelvara [options]'
hint="Try 'kelvara --help'."
row 0 "$usage" "" --help
row 0 "$usage" "" -h
row 0 "$usage" "" --help-all
row 0 "kelvara $version" "" --version
row 0 "kelvara $version" "" -v
row 2 "" "kelvara: Unknown option 'frobnicate'. $hint" --frobnicate
row 2 "" "kelvara: Unknown option 'x'. $hint" -x
row 2 "" "kelvara: Unknown option 'frobnicate'. $hint" --version --frobnicate
row 2 "" "kelvara: Unexpected argument 'plant.txt'. $hint" plant.txt
row 2 "" "kelvara: Unexpected argument 'plant.txt'. $hint" -- plant.txt
row 2 "" "kelvara: Missing value after '-platform'. $hint" -platform
# Where a window could open, none does.
row 2 "" "kelvara: Unknown option 'frobnicate'. $hint" -platform offscreen --frobnicate
row 1 "" "$no_display"
row 1 "" "$no_display" -style fusion -reverse

# --help lists the game's options only, --help-all Qt's as well.
help=$(env -i "$game" --help)
help_all=$(env -i "$game" --help-all)
grep -q -- '--version' <<<"$help" || fail "--help does not list --version"
! grep -q -- '--platform' <<<"$help" || fail "--help lists Qt's --platform"
grep -q -- '--platform' <<<"$help_all" || fail "--help-all does not list --platform"

[ "$(env -i "$trace" --version)" = "plant-trace $version" ] || fail "plant-trace --version does not print 'plant-trace $version'"

# The names of the options a help text lists, one a line, without dashes.
option_names() {
    grep -E '^  -' | sed -E 's/^  //; s/  .*//; s/ <[^>]*>//g; s/, /\n/g' | sed -E 's/^-+//' | sort -u
}
qt_listed=$(XDG_SESSION_TYPE=x11 "$qt_options" -platform offscreen 2>/dev/null | option_names)
[ -n "$qt_listed" ] || fail "Qt listed no options"
unknown=$(comm -23 <(echo "$qt_listed") <(option_names <<<"$help_all"))
[ -z "$unknown" ] || fail "options Qt takes that the game would refuse: $(echo $unknown)"

# The game runs on until stopped, which takes Qt's options, in any of the
# parser's forms, to have reached Qt.
for line in "-platform offscreen -style fusion -reverse -qwindowtitle test" "--platform=offscreen -style=fusion"; do
    # shellcheck disable=SC2086 # the line is split into its words
    timeout 3 env -i "$game" $line >/dev/null 2>&1
    seen=$?
    [ "$seen" -eq 124 ] || fail "kelvara $line ended with status $seen instead of running"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: help, version and bad command lines answered with no display; Qt's options let through"
