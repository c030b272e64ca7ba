#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs screen_reader_check.py under Xvfb with a session bus of its own and the
# accessibility bus on it. Exits 77 (skipped) only when one of the two buses
# cannot start; a missing tool is a failure, as tools/install-packages
# installs them all.
#   screen_reader_check.sh GAME PLANT_TRACE OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bus_launcher=/usr/libexec/at-spi-bus-launcher

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

case "${1:-}" in
--in-x)
    # Xvfb is up; a session bus next.
    shift
    touch "$3/x-up"
    exec dbus-run-session -- "$0" --on-bus "$@"
    ;;
--on-bus)
    shift
    touch "$3/bus-up"
    "$bus_launcher" --launch-immediately &
    launcher=$!
    trap 'kill "$launcher" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
            /usr/bin/python3 "$here/screen_reader_check.py" "$1" "$2"
            exit
        fi
        kill -0 "$launcher" 2>/dev/null || break
        sleep 0.1
    done
    skip "the accessibility bus did not start ($bus_launcher)"
    ;;
esac

game=$1
trace=$2
out=$3
missing=()
for tool in Xvfb dbus-run-session dbus-send xdotool "$bus_launcher" /usr/bin/python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "missing ${missing[*]}: tools/install-packages installs them"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing: tools/install-packages installs it"

mkdir -p "$out"
rm -f "$out/x-up" "$out/bus-up"
status=0
"$(dirname "$0")/../window/on_xvfb.sh" "$0" --in-x "$game" "$trace" "$out" || status=$?
if [ "$status" -ne 0 ] && [ -e "$out/x-up" ] && [ ! -e "$out/bus-up" ]; then
    skip "the session bus did not start (dbus-run-session)"
fi
[ -e "$out/x-up" ] || fail "Xvfb did not start"
exit "$status"
