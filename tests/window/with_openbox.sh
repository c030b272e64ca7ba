#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# with_openbox.sh COMMAND...: runs the command on the X server in DISPLAY
# with openbox managing its windows, as a desktop's window manager would;
# KELVARA_WINDOW_MANAGER tells the command that one is there.
set -euo pipefail
command -v openbox > /dev/null || { echo "FAIL: openbox is not installed (tools/install-packages installs it)" >&2; exit 1; }
openbox &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
# A window manager says it is there through the root window.
seen=
for _ in $(seq 50); do
    seen=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1) || true
    case $seen in *'window id'*) break ;; esac
    sleep 0.1
done
case $seen in
*'window id'*) ;;
*) echo "FAIL: openbox did not take the screen within 5 seconds (saw: $seen)" >&2; exit 1 ;;
esac
KELVARA_WINDOW_MANAGER=openbox "$@"
