#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# on_xvfb.sh COMMAND...: runs the command on an X server of its own, a
# 1024x768 Xvfb that takes the first free display number itself, so that
# many of these start side by side without two taking one number (as
# xvfb-run -a can when started at the same moment). Local clients need no
# cookie; the server listens on no network port.
set -euo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
# The number is whole only once its line has ended: a read half way through
# its writing would name another display.
number=
for _ in $(seq 100); do
    read -r number < "$work/display" && break
    number=
    kill -0 "$server" 2> /dev/null || break
    sleep 0.1
done
if [ -z "$number" ]; then
    echo "FAIL: Xvfb gave no display number within 10 seconds; it said:" >&2
    cat "$work/log" >&2
    exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
