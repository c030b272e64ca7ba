#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built game in a real X window through GTK's platform theme with
# its dark Adwaita, as a dark GNOME desktop gives it to Qt programs: the
# board's face must be the theme's dark window colour, not the classic light
# grey, and its text light. A screenshot lands in the output folder.
set -euo pipefail
game=$1
out=$2
theme_plugin=$3
mkdir -p "$out"
if [ ! -e "$theme_plugin" ]; then
    echo "SKIP: no GTK platform theme for Qt ($theme_plugin)"
    exit 77
fi

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Kelvara' | head -n1) || fail "no game window"
xdotool windowfocus --sync "$wid"
xdotool key Return

# The window's client area, clear of any frame, and a point on the board
# well away from every control.
shot() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
colour_at() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1
}
for _ in $(seq 25); do
    sleep 0.2
    shot "$out/window-dark-theme.png"
    face=$(colour_at "$out/window-dark-theme.png" 420 $((HEIGHT - 419 + 130)))
    [ "$face" != "#FFFFFF" ] && break
done
[ "$face" != "#F0F0F0" ] || fail "the board kept its classic light face under a dark theme"
level=$((16#${face:1:2}))
[ "$level" -lt 96 ] || fail "the board's face $face is not dark under a dark theme"

# The "Day:" caption: its darkest and lightest pixels are face and text.
brightest=$(convert "$out/window-dark-theme.png" -crop "30x14+16+$((HEIGHT - 419 + 49))" -colorspace Gray \
    -format '%[fx:round(255*maxima)]' info:)
[ "$brightest" -gt 200 ] || fail "the caption's text is not light on the dark face (brightest $brightest)"
echo "PASS: the board's face follows the dark theme ($face), its text light"
