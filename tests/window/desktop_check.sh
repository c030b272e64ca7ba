#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built game on a real X server (under Xvfb, 1024 x 768) in what a
# desktop can do to it: at scale factor 2 the window is larger than the
# screen and must open with its top edge and menu on the screen; and its
# window destroyed by another client, or its client killed, must end it
# with status 1.
# Screenshots land in the output folder.
set -euo pipefail
game=$1
destroy_window=$2
out=$3
caption='Kelvara: run a small power plant!'
mkdir -p "$out"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the game with the given environment and sets pid and wid.
start() {
    env "$@" "$game" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n1) ||
        fail "no window captioned '$caption'"
}

# Fails unless the game has ended within 2 seconds with status 1.
ended() {
    for _ in $(seq 20); do
        if ! kill -0 "$pid" 2>/dev/null; then
            trap - EXIT
            status=0
            wait "$pid" || status=$?
            [ "$status" -eq 1 ] || fail "the game ended with status $status, not 1, after $1"
            return 0
        fi
        sleep 0.1
    done
    fail "the game was still running 2 seconds after $1"
}

start QT_SCALE_FACTOR=2
eval "$(xdotool getwindowgeometry --shell "$wid")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[ "$WIDTH" -le "$screen_width" ] || fail "at scale 2 the window is $WIDTH wide on a $screen_width screen"
[ "$HEIGHT" -gt "$screen_height" ] || fail "at scale 2 the window fits the screen: nothing to check"
[ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] || fail "at scale 2 the window runs off the side (left $X)"
[ "$Y" -eq 0 ] || fail "at scale 2 the window's top is at $Y, not at the screen's top"
sleep 0.5
import -window root "$out/scale2-screen.png"
"$destroy_window" "$wid"
ended "its window was destroyed"

start
xdotool windowkill "$wid"
ended "its client was killed"
echo "PASS: at scale 2 the window's top and menu are on the screen; a destroyed window or a killed client ends the game"
