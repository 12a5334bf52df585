#!/usr/bin/env bash
# Starts (start) or ends (stop) the Wine session the Windows tests share: one wineserver that
# stays up and Wine's own background programs, all away from CTest's output pipe. Without it
# every test would start them again, and CTest would wait for them, holding its pipe, to end.
set -euo pipefail
wine=$1 prefix=$2 action=$3
server=$(dirname "$wine")/wineserver
# The wineserver and the prefix in the same UTF-8 locale as the tests (see tests/CMakeLists.txt).
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
case $action in
  start)
    "$server" -p </dev/null >/dev/null 2>&1
    # The first start makes the prefix (some seconds); later ones only start the background programs.
    "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1
    "$wine" cmd.exe /c echo Wine ready </dev/null 2>&1 | tr -d '\r' ;;
  stop)
    "$server" -k </dev/null >/dev/null 2>&1 || true ;;
esac
