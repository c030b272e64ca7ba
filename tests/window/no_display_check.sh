#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built game where it can reach no display (an empty environment,
# a display nobody serves, a missing Wayland platform, Wayland with no
# runtime folder):
# each time it must print the one line that says so and end with status 1.
set -uo pipefail
game=$1
expected='no display: Kelvara needs a graphical session (X11 or Wayland) and could not connect to one'
failures=0

check() {
    local what=$1
    shift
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

check "empty environment" env -i "$game"
check "display nobody serves" env -i DISPLAY=:65000 "$game"
check "Wayland display, no such socket" env -i WAYLAND_DISPLAY=kelvara-none XDG_RUNTIME_DIR=/nonexistent "$game"
# The Wayland library's own complaint about the runtime folder is held back too.
check "Wayland platform, no runtime folder" env -i "$game" -platform wayland

[ "$failures" -eq 0 ] || exit 1
echo "PASS: with no display the game says so in one line and ends with status 1"
