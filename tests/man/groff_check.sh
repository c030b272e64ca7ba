#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Formats each manual page with every groff warning on: any word from groff
# on standard error, or a failing status, fails the check.
#
#   groff_check.sh GROFF PAGE...
set -uo pipefail
groff=$1
shift
failures=0
for page in "$@"; do
    said=$("$groff" -ww -z -man "$page" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || [ -n "$said" ]; then
        echo "FAIL: groff on $(basename "$page"): status $status" >&2
        [ -z "$said" ] || echo "$said" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: groff has nothing to say about $*"
