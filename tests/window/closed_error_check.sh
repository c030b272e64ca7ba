#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built game on a real X server (under Xvfb) with standard error
# closed and XDG_RUNTIME_DIR unset, as under su or some ssh -X sessions: the
# X connection must not take descriptor 2, or Qt's first warning goes into
# it and the window never shows. The window must show within 10 s, with
# /dev/null on descriptor 2. A screenshot lands in the output folder.
set -uo pipefail
game=$1
out=$2
caption='Kelvara: run a small power plant!'
mkdir -p "$out"

env -i DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" "$game" 2>&- &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
if ! timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" >/dev/null; then
    echo "FAIL: no window within 10 s with standard error closed; descriptor 2 is '$(readlink "/proc/$pid/fd/2")'" >&2
    exit 1
fi
held=$(readlink "/proc/$pid/fd/2")
[ "$held" = /dev/null ] || {
    echo "FAIL: with standard error closed the game holds '$held' on descriptor 2" >&2
    exit 1
}
sleep 0.5
import -window root "$out/closed-error-screen.png"
echo "PASS: with standard error closed the window shows and descriptor 2 is /dev/null"
