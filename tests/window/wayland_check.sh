#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built game under Wayland, in a headless weston of its own: the
# window must map with the board's size (its opaque part, the menu bar and
# the board, 507 wide and 419 plus the menu bar high), carry the desktop
# entry's name as its app id, show the About text over the board in a
# screenshot, and print nothing but the protocol dump on standard error
# (no warning that it cannot be placed). Skipped where weston is missing or
# cannot start. The screenshot lands in the output folder.
#
#   wayland_check.sh GAME APP_ID OUTPUT_FOLDER
set -uo pipefail
game=$1
app_id=$2
out=$3
mkdir -p "$out"

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in weston weston-debug weston-screenshooter convert; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-packages installs it)"
done

runtime=$(mktemp -d)
weston_pid=
game_pid=
stop() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null
    wait
    rm -rf "$runtime"
}
trap stop EXIT

unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kelvara-check
# --debug lets the screenshooter and the scene-graph dump in.
weston --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 --idle-time=0 >"$out/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2>/dev/null || skip "weston could not start: $(tail -n 3 "$out/weston.log")"
    sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || skip "weston opened no socket within 10 s"

err=$out/wayland-game.err
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$game" 2>"$err" &
game_pid=$!

# The game's view in weston's scene graph, once it is drawn:
#   [opaque: (LEFT, TOP) -> (RIGHT, BOTTOM)]
opaque=
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(grep -v '^\[' "$err" | head -n 3)"
    opaque=$(weston-debug scene-graph 2>/dev/null | grep -A 3 "role xdg_toplevel, PID $game_pid," |
        sed -n 's/.*\[opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\))\].*/\1 \2 \3 \4/p')
    [ -n "$opaque" ] && break
    sleep 0.1
done
[ -n "$opaque" ] || fail "no window of the game's mapped within 10 s"
read -r left top right bottom <<<"$opaque"
width=$((right - left))
menu=$((bottom - top - 419))
[ "$width" -eq 507 ] || fail "the window is $width wide, not 507"
[ "$menu" -gt 0 ] && [ "$menu" -lt 60 ] || fail "the window is $((bottom - top)) high: no menu bar of sensible height over a 419 board"

ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$err" | sort -u)
[ "$ids" = "$app_id" ] || fail "the window's app id is '$ids', not '$app_id'"

# A point of the board under the About text, as the X check takes it, and
# one below the text on the bare board.
about_x=$((left + 420))
about_y=$((top + menu + 130))
board_x=$((left + 250))
board_y=$((bottom - 5))
shot=$out/wayland-board.png
colour() {
    convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1
}
seen=
for _ in $(seq 25); do
    rm -f "$out"/wayland-screenshot-*.png
    (cd "$out" && weston-screenshooter >/dev/null 2>&1)
    mv "$out"/wayland-screenshot-*.png "$shot" 2>/dev/null || fail "weston-screenshooter made no picture"
    seen="$(colour "$about_x" "$about_y") $(colour "$board_x" "$board_y")"
    [ "$seen" = "#FFFFFF #F0F0F0" ] && break
    sleep 0.2
done
[ "$seen" = "#FFFFFF #F0F0F0" ] || fail "the screenshot shows no About text over the board (saw $seen)"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was looked at"
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
# What is left once the protocol dump's lines are out is what the game said.
said=$(grep -v '^\[ *[0-9]*\.[0-9]*\] ' "$err")
[ -z "$said" ] || fail "the game printed: $said"

echo "PASS: under Wayland the window maps ${width} x $((bottom - top)) with app id $app_id and shows the board"
