#!/bin/bash
# The playtest driver, whose path is the argument, ends with 0 when all went well, 1 when an
# `auto` missed its goal and 2 for a bad script or option, which it names on standard error.
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$work/said"
    exit 1
}
# ends STATUS SCRIPT [OPTION...]
ends() {
    "$playtest" "${@:3}" <<<"$2" >"$work/trace" 2>"$work/said"
    local status=$?
    ((status == $1)) || fail "'$2' ${*:3} ended with $status, not $1"
}

ends 0 $'wait 1\n# a comment\n\nset Round1 4'
grep -q $'^0.000\tscene\tLoadingScreen\t1$' "$work/trace" || fail "no trace on standard output"
ends 1 $'auto 1 scene Nowhere\nwait 1'
grep -q "line 1: auto 1 scene Nowhere" "$work/said" || fail "the missed goal is not named"
ends 2 $'wait 1\nleap 3 4'
grep -q "line 2: leap 3 4: there is no such command" "$work/said" || fail "the bad line is not named"
ends 2 "wait 1" --seed many
ends 2 "wait 1" --resources "$work/nowhere"
ends 2 "wait 1" "$work/no-script"
exit 0
