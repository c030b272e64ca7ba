#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the game with the X server's own pointer, with no window manager or
# under openbox, which this check starts itself. First the built game: the
# pointer rests on each scroll bar until its tip has had time to show, the
# game must still run, and Quit must end it with status 0. Then the window
# test program plays every gesture (tests/window/pointer_play_test.cpp).
# Screenshots land in the output folder.
set -euo pipefail
game=$1
player=$2
out=$3
manager=$4
caption='Kelvara: run a small power plant!'
mkdir -p "$out"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

if [ "$manager" = openbox ]; then
    command -v openbox > /dev/null || fail "openbox is not installed (tools/install-packages installs it)"
    openbox --config-file /dev/null &
    pids+=($!)
    # A window manager says it is there through the root window.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
        fail "openbox did not take the screen within 5 seconds (saw: $(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1))"
    export KELVARA_WINDOW_MANAGER=openbox
fi

"$game" &
game_pid=$!
pids+=("$game_pid")
wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n1) ||
    fail "no window captioned '$caption'"
xdotool windowactivate --sync "$wid" 2> /dev/null || xdotool windowfocus --sync "$wid"
xdotool key Return
# Each bar's middle, in the window's own coordinates: the board lies below
# the menu, which is the window's height less the board's 419.
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=')"
menu=$((HEIGHT - 419))
for bar in "Pump1 170 100" "Pump2 314 100" "Rods 42 228"; do
    read -r name x y <<< "$bar"
    xdotool mousemove --window "$wid" "$x" $((menu + y))
    # Qt shows a tip after 700 ms at rest; twice that shows it and lets the
    # X server answer for it.
    sleep 1.5
    import -window root "$out/$manager-tip-$name.png"
    kill -0 "$game_pid" 2> /dev/null || { wait "$game_pid" && status=0 || status=$?;
        fail "the game ended with status $status while the pointer rested on $name"; }
    xdotool mousemove --window "$wid" 8 $((HEIGHT - 8))
done
xdotool key alt+q
for _ in $(seq 20); do
    kill -0 "$game_pid" 2> /dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2> /dev/null && fail "the game was still running 2 seconds after Alt+Q"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "Quit ended the game with status $status"
echo "PASS: the game ran on with the pointer on each bar and Quit ended it with status 0 ($manager)"

QT_QPA_PLATFORM=xcb "$player"
