#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built game with command lines in an empty environment: help and
# version answered on standard output with status 0 before it needs a
# screen (status 1 when that output cannot be written), one line naming a
# platform that is not here with status 1, and a real start still ending on
# the no-display line. Qt takes its own options first, so on the offscreen
# platform what it leaves, a bad option or argument, is named in one line
# with status 2, and Qt's own options start the game. --help-all lists the
# options Qt lists itself.
#
#   command_line_check.sh GAME PLANT_TRACE QT_OPTIONS VERSION
set -uo pipefail
game=$1
trace=$2
qt_options=$3
version=$4
no_display='no display: Kelvara needs a graphical session (X11 or Wayland) and could not connect to one'
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Qt warns on standard error where there is no runtime folder.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# row STATUS STDOUT_FIRST_LINE STDERR ARGUMENT...: in an empty environment
# but for $qt_platform (the platform Qt is to start, none when empty) the game
# given the arguments must end within 20 s with the status, the first line
# of standard output (empty: no output) and the whole of standard error.
qt_platform=
row() {
    local status=$1 first=$2 err=$3
    shift 3
    local out_file err_file seen
    out_file=$(mktemp)
    err_file=$(mktemp)
    timeout 20 env -i XDG_RUNTIME_DIR="$runtime" ${qt_platform:+QT_QPA_PLATFORM=$qt_platform} "$game" "$@" >"$out_file" 2>"$err_file"
    seen=$?
    # A long argument is named by its start.
    local line="kelvara $*"
    line=${line:0:100}
    [ "$seen" -eq "$status" ] || fail "$line: status $seen, not $status"
    [ "$(head -n1 "$out_file")" = "$first" ] || fail "$line: standard output begins '$(head -n1 "$out_file")', not '$first'"
    [ "$(cat "$err_file")" = "$err" ] || fail "$line: standard error is '$(cat "$err_file")', not '$err'"
    rm -f "$out_file" "$err_file"
}

usage='Usage: kelvara [options]'
hint="Try 'kelvara --help'."
row 0 "$usage" "" --help
row 0 "$usage" "" -h
row 0 "$usage" "" --help-all
row 0 "kelvara $version" "" --version
row 0 "kelvara $version" "" -v
# The game's own options are answered whatever else the line holds: with no
# display nothing can tell the other words from Qt's.
row 0 "kelvara $version" "" --version --frobnicate
row 0 "$usage" "" -style fusion plant.txt --help
row 2 "" "kelvara: Missing value after '-platform'. $hint" -platform
row 2 "" "kelvara: Missing value after '--platformpluginpath'. $hint" -platform xcb --platformpluginpath
row 1 "" "$no_display"
row 1 "" "$no_display" -style fusion -reverse
# Qt first: with no display to start on, that is what is said.
row 1 "" "$no_display" --frobnicate
# Where a window could open, none does.
row 2 "" "kelvara: Unknown option 'frobnicate'. $hint" -platform offscreen --frobnicate
qt_platform=offscreen
row 2 "" "kelvara: Unknown option 'frobnicate'. $hint" --frobnicate
row 2 "" "kelvara: Unknown option 'x'. $hint" -x
row 2 "" "kelvara: Unknown option 'frobnicate'. $hint" -style fusion --frobnicate -reverse
row 2 "" "kelvara: Unexpected argument 'plant.txt'. $hint" plant.txt
row 2 "" "kelvara: Unexpected argument 'plant.txt'. $hint" -- plant.txt
# An option Qt takes only on another platform is left over.
row 2 "" "kelvara: Unknown option 'display'. $hint" -display :0
# A word of the user's is quoted cut short, with what a terminal would act on escaped.
long=$(printf 'x%.0s' {1..100000})
row 2 "" "kelvara: Unknown option '$(printf 'x%.0s' {1..32})...'. $hint" "--$long"
row 2 "" "kelvara: Unexpected argument '$(printf 'x%.0s' {1..32})...'. $hint" "$long"
escaped='a\\\x1b[2Jb'
row 2 "" "kelvara: Unknown option '$escaped'. $hint" $'--a\\\e[2Jb'
row 2 "" "kelvara: Unexpected argument 'caf\xc3\xa9\x07'. $hint" $'caf\xc3\xa9\a'

# Bytes that are not UTF-8 are quoted as given, not as what they decode to.
row 2 "" "kelvara: Unexpected argument '\\xff\\xfe'. $hint" $'\xff\xfe'
row 2 "" "kelvara: Unknown option '\\xe9t\\xe9'. $hint" $'--\xe9t\xe9'
qt_platform=
row 1 "" "kelvara: there is no platform '\\xff'; the platforms here are $(env -i "$game" -platform bogus 2>&1 | sed 's/.*the platforms here are //')" \
    -platform $'\xff'
# A platform with no screen, here a framebuffer that is not there, is one line.
row 1 "" "no screen: the platform 'linuxfb' has no screen to show Kelvara's window on" \
    -platform linuxfb:fb=/dev/kelvara-no-framebuffer

# A reply that cannot be written ends with status 1 and the reason.
# write_fails REDIRECTION REASON ARGUMENT...
write_fails() {
    local redirection=$1 reason=$2
    shift 2
    local err_file seen
    err_file=$(mktemp)
    case $redirection in
        full) timeout 20 env -i "$game" "$@" >/dev/full 2>"$err_file" ;;
        closed) timeout 20 env -i "$game" "$@" >&- 2>"$err_file" ;;
    esac
    seen=$?
    [ "$seen" -eq 1 ] || fail "kelvara $* to a $redirection output: status $seen, not 1"
    [ "$(cat "$err_file")" = "kelvara: cannot write standard output: $reason" ] ||
        fail "kelvara $* to a $redirection output: standard error is '$(cat "$err_file")'"
    rm -f "$err_file"
}
for option in --help --help-all --version; do
    write_fails full "No space left on device" "$option"
    write_fails closed "Bad file descriptor" "$option"
done

# A closed standard descriptor is taken by /dev/null before anything else,
# so nothing the program opens later gets its number: Qt's warnings would
# go into whatever that is, the X connection among them.
# descriptor_taken FD PROGRAM ARGUMENT...: the program, started with FD
# closed and fed a line of plant-trace's, must hold /dev/null on FD once it
# has answered the line (plant-trace) or waits for events (the game, in
# poll, which the loader that opens the libraries never calls).
descriptor_taken() {
    local fd=$1
    shift
    local work pid seen=""
    work=$(mktemp -d)
    mkfifo "$work/in"
    # The input stays open until the program is stopped; env runs it in
    # its own process, whose descriptors /proc shows.
    eval "env -i \"\$@\" <\"\$work/in\" >\"\$work/out\" 2>\"\$work/err\" $fd>&- &"
    pid=$!
    exec {feed}>"$work/in"
    echo "10 50 50" >&"$feed"
    for _ in $(seq 100); do
        if [ -s "$work/out" ] || grep -qE '^(7|271) ' "/proc/$pid/syscall" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; then
            seen=$(readlink "/proc/$pid/fd/$fd")
            break
        fi
        sleep 0.1
    done
    [ "$seen" = /dev/null ] || fail "$* with descriptor $fd closed: it holds '${seen:-nothing}' there, not /dev/null"
    exec {feed}>&-
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -rf "$work"
}
for fd in 0 1 2; do
    descriptor_taken "$fd" "$game" -platform offscreen
done
descriptor_taken 2 "$trace"
# plant-trace, with nowhere to read or write, says so; the game given a
# closed input or output still answers, and with no display says that.
[ "$(env -i "$trace" <&- 2>&1)" = "plant-trace: cannot read standard input: Bad file descriptor" ] ||
    fail "plant-trace with standard input closed does not say it cannot read it"
[ "$(echo "10 50 50" | env -i "$trace" 2>&1 >&-)" = "plant-trace: cannot write standard output: Bad file descriptor" ] ||
    fail "plant-trace with standard output closed does not say it cannot write it"
[ "$(env -i "$game" --version <&-)" = "kelvara $version" ] || fail "kelvara --version with standard input closed"
[ "$(env -i "$game" 2>&1 >&-)" = "$no_display" ] || fail "kelvara with standard output closed does not say there is no display"
env -i "$game" 2>&-
seen=$?
[ "$seen" -eq 1 ] || fail "kelvara with standard error closed and no display: status $seen, not 1"

# A platform that is not here is named, on the command line or in the
# environment, with the ones that are; so is a list of them with none here.
# platform_refused QUOTED ARGUMENT...: in the environment given by the
# arguments, one line naming the platform as QUOTED, and status 1.
platform_refused() {
    local quoted=$1
    shift
    local err seen listed
    local line="$*"
    line=${line:0:100}
    err=$(timeout 20 env -i "$@" 2>&1 >/dev/null)
    seen=$?
    [ "$seen" -eq 1 ] || fail "$line: status $seen, not 1"
    [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$line: more than one line: $err"
    listed=${err#"kelvara: there is no platform $quoted; the platforms here are "}
    [ "$listed" != "$err" ] || fail "$line: does not name the platform $quoted: $err"
    # The game's own platforms are among those listed.
    for platform in offscreen xcb wayland; do
        grep -qE "(^| )$platform[,.]" <<<"$listed" || fail "$line: $platform is not listed: $err"
    done
}
platform_refused "'bogus'" "$game" -platform bogus
platform_refused "'bogus'" QT_QPA_PLATFORM=bogus "$game"
platform_refused "'bogus'" QT_QPA_PLATFORM=offscreen "$game" -platform bogus
platform_refused "'bogus;nix'" "$game" -platform 'bogus:size=10x10;nix'
platform_refused "'$(printf 'x%.0s' {1..32})...'" "$game" -platform "$long"

# --help lists the game's options only, --help-all Qt's as well, as Qt lists
# them in an X11 session.
help=$(env -i "$game" --help)
help_all=$(env -i XDG_SESSION_TYPE=x11 "$game" --help-all)
grep -q -- '--version' <<<"$help" || fail "--help does not list --version"
! grep -q -- '--platform' <<<"$help" || fail "--help lists Qt's --platform"
grep -q -- '--platform' <<<"$help_all" || fail "--help-all does not list --platform"
# GTK's platform theme, which a desktop may name, needs a display.
said=$(env -i QT_QPA_PLATFORMTHEME=gtk3 "$game" --help-all 2>&1)
[ "$said" = "$(env -i "$game" --help-all)" ] || fail "--help-all under GTK's platform theme: $(head -n3 <<<"$said")"

[ "$(env -i "$trace" --version)" = "plant-trace $version" ] || fail "plant-trace --version does not print 'plant-trace $version'"

# The names of the options a help text lists, one a line, without dashes.
option_names() {
    grep -E '^  -' | sed -E 's/^  //; s/  .*//; s/ <[^>]*>//g; s/, /\n/g' | sed -E 's/^-+//' | sort -u
}
qt_listed=$(XDG_SESSION_TYPE=x11 "$qt_options" -platform offscreen 2>/dev/null | option_names)
[ -n "$qt_listed" ] || fail "Qt listed no options"
unknown=$(comm -23 <(echo "$qt_listed") <(option_names <<<"$help_all"))
[ -z "$unknown" ] || fail "options Qt lists that the game's --help-all leaves out: $(echo $unknown)"

# The game runs on until stopped, which takes Qt's options, in the forms Qt
# reads, to have reached Qt and left nothing over.
for line in "-platform offscreen -style fusion -reverse -qwindowtitle test -qwindowgeometry 100x100+10+10" \
    "--platform offscreen -style=fusion --platformtheme none" "-platform nix;OffScreen"; do
    # shellcheck disable=SC2086 # the line is split into its words
    timeout 3 env -i "$game" $line >/dev/null 2>&1
    seen=$?
    [ "$seen" -eq 124 ] || fail "kelvara $line ended with status $seen instead of running"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: help, version and bad command lines answered with no display; Qt's options let through"
