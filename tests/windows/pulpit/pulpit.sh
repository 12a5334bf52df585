#!/usr/bin/env bash
# Runs the facade's Windows tests under Wine on the X display it is given (xvfb-run), in a prefix
# of their own: real windows need a display, which the core's Wine tests do without. The
# wineserver and Wine's background programs start first, away from CTest's output pipe.
set -euo pipefail
wine=$1 prefix=$2 test=$3
server=$(dirname "$wine")/wineserver
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$prefix"
"$server" -p </dev/null >/dev/null 2>&1
trap '"$server" -k </dev/null >/dev/null 2>&1 || true' EXIT
"$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1
"$wine" "$test" </dev/null 2>&1 | tr -d '\r'
exit "${PIPESTATUS[0]}"
