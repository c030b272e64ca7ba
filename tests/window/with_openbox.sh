#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# with_openbox.sh COMMAND...: runs the command on the X server in DISPLAY
# with openbox managing its windows, as a desktop's window manager would;
# KELVARA_WINDOW_MANAGER tells the command that one is there.
set -euo pipefail
command -v openbox > /dev/null || { echo "FAIL: openbox is not installed (tools/install-packages installs it)" >&2; exit 1; }
manager=
trap '[ -z "$manager" ] || kill "$manager" 2>/dev/null || true' EXIT
# With many X servers starting side by side, openbox now and then finds its
# new server not yet answering and gives up at once; it is started again, a
# few times at most.
seen=
for _ in 1 2 3; do
    openbox &
    manager=$!
    # A window manager says it is there through the root window.
    for _ in $(seq 50); do
        seen=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1) || true
        case $seen in *'window id'*) break 2 ;; esac
        kill -0 "$manager" 2> /dev/null || break
        sleep 0.1
    done
    kill "$manager" 2> /dev/null || true
    wait "$manager" 2> /dev/null || true
    manager=
done
case $seen in
*'window id'*) ;;
*) echo "FAIL: openbox did not take the screen in three tries of up to 5 seconds (saw: $seen)" >&2; exit 1 ;;
esac
KELVARA_WINDOW_MANAGER=openbox "$@"
