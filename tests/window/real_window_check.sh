#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built game in a real X window (under Xvfb): finds the window by
# its caption, checks it opens centred behind the About text, presses Enter
# to dismiss that text, checks that the window shows which scroll bar has
# the keyboard, plays two days with pump 1 on, and quits through the menu's
# access key. The game must then end by itself within 2 seconds.
# Screenshots land in the output folder.
set -euo pipefail
game=$1
out=$2
caption='Kelvara: run a small power plant!'
mkdir -p "$out"

"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wid=$(timeout 10 xdotool search --sync --name "^${caption}\$" | head -n1) || fail "no window captioned '$caption'"

eval "$(xdotool getwindowgeometry --shell "$wid")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[ "$WIDTH" -eq 507 ] || fail "window is $WIDTH wide, not 507"
[ "$X" -eq $((screen_width / 2 - 507 / 2)) ] || fail "window left at $X, not centred"
[ "$Y" -eq $((screen_height / 2 - 419 / 2)) ] || fail "window top at $Y, not centred"

# A point on the board that the About text covers, well clear of any control.
probe_x=$((X + 420))
probe_y=$((Y + HEIGHT - 419 + 130))
# Screenshots the screen into $1 until the probe shows colour $2, for up
# to 5 seconds: a loaded machine may take a while to paint.
await_colour() {
    local seen=
    for _ in $(seq 25); do
        import -window root "$1"
        seen=$(convert "$1" -crop "1x1+${probe_x}+${probe_y}" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)
        [ "$seen" = "$2" ] && return 0
        sleep 0.2
    done
    echo "$seen"
    return 1
}

seen=$(await_colour "$out/window-about.png" "#FFFFFF") || fail "the About text is not over the board (saw $seen)"

xdotool windowfocus --sync "$wid"
xdotool key Return
seen=$(await_colour "$out/window-board.png" "#F0F0F0") || fail "Enter did not dismiss the About text (saw $seen)"

# The focus mark shows which bar has the keyboard: Pump 1 first, then Rods
# and Pump 2 in the tab order, then round to Pump 1 again. The days are
# paused meanwhile, so that only the focus changes the window; after each
# Tab it is photographed until it has changed and settled, for up to 5
# seconds.
xdotool key alt+p
pixels() {
    convert "$1" rgb:- | md5sum
}
# Photographs the window into $1 until it is unlike $2 and the same twice
# running, and prints the picture's sum.
shot_unlike() {
    local last= shot
    for _ in $(seq 25); do
        import -window "$wid" "$1"
        shot=$(pixels "$1")
        [ "$shot" != "$2" ] && [ "$shot" = "$last" ] && echo "$shot" && return 0
        last=$shot
        sleep 0.2
    done
    return 1
}
shots=()
previous=
for bar in pump1 rods pump2; do
    shot=$(shot_unlike "$out/window-focus-$bar.png" "$previous") ||
        fail "the window did not settle, or did not change after Tab to $bar, in 5 seconds (the last shots: ${shots[*]})"
    shots+=("$shot")
    previous=$shot
    xdotool key Tab
done
[ "${shots[0]}" != "${shots[2]}" ] || fail "the window looks the same with the focus on pump 1 and on pump 2"
xdotool key alt+r

# Pump 1 holds the focus: run it at 40 for two days.
xdotool key --repeat 8 Prior
sleep 1.8
import -window "$wid" "$out/window-playing.png"

xdotool key alt+q
for _ in $(seq 20); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || fail "the game ended with an error"
        trap - EXIT
        echo "PASS: window found, centred, About dismissed, focus shown, quit within 2 s"
        exit 0
    fi
    sleep 0.1
done
fail "the game was still running 2 seconds after Alt+Q"
