#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options a manual page lists (the tagged paragraphs of its OPTIONS
# section) must be those its program's --help lists (the lines that begin
# with two spaces and a dash), in an empty environment, as a user without a
# display would ask.
#
#   options_check.sh PROGRAM PAGE
set -uo pipefail
program=$1
page=$2

# "  -h, --help     Displays ..." and "  --size <n>  ..." give -h, --help, --size.
help_options() {
    grep -E '^  -' | sed -E 's/^  //; s/  .*//; s/ <[^>]*>//g; s/, /\n/g' | sort -u
}

# ".TP" then ".BR \-h ", " \-\-help" gives -h and --help.
page_options() {
    sed -n '/^\.SH OPTIONS/,/^\.SH /p' | sed -n '/^\.TP/{n;p;}' |
        sed -E 's/^\.[A-Z]+ //; s/\\-/-/g; s/"//g; s/,/ /g' | tr ' ' '\n' | grep -E '^-' | sort -u
}

help=$(env -i "$program" --help) || {
    echo "FAIL: $(basename "$program") --help failed" >&2
    exit 1
}
from_help=$(help_options <<<"$help")
from_page=$(page_options <"$page")
if [ -z "$from_help" ] || [ "$from_help" != "$from_page" ]; then
    echo "FAIL: $(basename "$page") and $(basename "$program") --help list different options" >&2
    diff <(echo "$from_page") <(echo "$from_help") | sed 's/^</  only in the page:/; s/^>/  only in --help:/' | grep only >&2
    exit 1
fi
echo "PASS: $(basename "$page") lists the options --help does:" $from_help
