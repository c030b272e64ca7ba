#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built game where it can reach no display (an empty environment,
# a display nobody serves, with X11 asked for or not, a missing Wayland
# platform, Wayland with no runtime folder): each time it must print the
# one line that says so and end with status 1. A platform that is there and
# fails for another reason is not "no display": the game prints the first
# line of what Qt ends on, and the same status.
#
#   no_display_check.sh GAME BROKEN_PLATFORM_FOLDER
set -uo pipefail
game=$1
broken=$2
no_display='no display: Kelvara needs a graphical session (X11 or Wayland) and could not connect to one'
failures=0

# check WHAT EXPECTED COMMAND...: the command must print EXPECTED alone on
# standard error and end with status 1.
check() {
    local what=$1 expected=$2
    shift 2
    local err status
    err=$(mktemp)
    timeout 20 "$@" >/dev/null 2>"$err"
    status=$?
    if [ "$status" -ne 1 ] || [ "$(cat "$err")" != "$expected" ]; then
        echo "FAIL: $what: status $status, printed:" >&2
        cat "$err" >&2
        failures=$((failures + 1))
    fi
    rm -f "$err"
}

check "empty environment" "$no_display" env -i "$game"
check "display nobody serves" "$no_display" env -i DISPLAY=:65000 "$game"
check "X11 asked for, display nobody serves" "$no_display" env -i QT_QPA_PLATFORM=xcb DISPLAY=:65000 "$game"
check "Wayland display, no such socket" "$no_display" env -i WAYLAND_DISPLAY=kelvara-none XDG_RUNTIME_DIR=/nonexistent "$game"
# The Wayland library's own complaint about the runtime folder is held back too.
check "Wayland platform, no runtime folder" "$no_display" env -i "$game" -platform wayland
# Qt tries each platform named in turn; the last wants a display.
check "a broken platform, then X11 with no display" "$no_display" \
    env -i "$game" -platformpluginpath "$broken" -platform 'broken;xcb'

failed='kelvara: This application failed to start because no Qt platform plugin could be initialized. Reinstalling the application may fix this problem.'
check "a broken platform" "$failed" env -i "$game" -platformpluginpath "$broken" -platform broken
check "a broken platform with a display named" "$failed" \
    env -i DISPLAY=:65000 QT_QPA_PLATFORM_PLUGIN_PATH="$broken" QT_QPA_PLATFORM=broken "$game"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: with no display the game says so in one line and ends with status 1; another failure is Qt's line"
