#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# pointer_play_check.sh GAME PLAYER OUTPUT ROW: plays the game with the X
# server's own pointer, with whatever window manager there is
# (with_openbox.sh starts one). ROW "game" plays the built game: the pointer
# rests on each scroll bar until its tip has had time to show, the game must
# still run, and Quit must end it with status 0. Any other ROW is a row of
# the window test program's table of gestures
# (tests/window/pointer_play_test.cpp), each row a test of its own so that
# they run side by side. Screenshots land in the output folder.
set -euo pipefail
game=$1
player=$2
out=$3
row=$4
manager=${KELVARA_WINDOW_MANAGER:-none}
caption='Kelvara: run a small power plant!'
mkdir -p "$out/pointer-play"

if [ "$row" != game ]; then
    exec env QT_QPA_PLATFORM=xcb KELVARA_SCREENSHOTS="$out/pointer-play" \
        "$player" "theGameRunsOnThroughEveryGesture:$row"
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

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
