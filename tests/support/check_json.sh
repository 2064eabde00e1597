#!/bin/sh
# Runs changegear-cli once, checks its exit status, and that a real JSON parser (jq) reads its
# standard output and finds FILTER true on it.
#
#   check_json.sh CLI EXPECTED_EXIT FILTER [ARGS...]
set -u
cli=$1 expected=$2 filter=$3
shift 3
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
"$cli" "$@" >"$out" 2>/dev/null
status=$?
if [ "$status" -ne "$expected" ]; then
    echo "exit status $status, expected $expected" >&2
    exit 1
fi
if ! jq -e "$filter" "$out" >/dev/null; then
    echo "not JSON, or the filter is not true: $filter" >&2
    head -c 4000 "$out" >&2
    exit 1
fi
