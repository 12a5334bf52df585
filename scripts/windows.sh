#!/usr/bin/env bash
# The Windows program in one command: installs what is missing (scripts/deps.sh windows), builds
# (or reuses) the static Qt and picture libraries for MinGW-w64 in the cache outside the tree
# (scripts/windows-qt.sh), then builds FOLDER/pastelundia.exe, FOLDER/Pastelundia-VERSION-setup.exe
# and the portable FOLDER/Pastelundia-VERSION.zip.
# Usage: windows.sh [FOLDER [CMAKE OPTION...]]   FOLDER is build-windows unless given; the options
#        go to CMake (scripts/test.sh adds the tests: -DPASTELUNDIA_TESTS=ON).
# Environment: PASTELUNDIA_WINDOWS_JOBS (parallel jobs; the processors there are), PASTELUNDIA_WINDOWS_CACHE (the cache).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
[ $# -gt 0 ] && shift
jobs=${PASTELUNDIA_WINDOWS_JOBS:-$(nproc)}
bash scripts/deps.sh windows
cache=$(bash scripts/windows-qt.sh | tail -n 1)
args=(-DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF)
[ $# -gt 0 ] && args=("$@")
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DPASTELUNDIA_WINDOWS_QT="$cache" "${args[@]}"
nice cmake --build "$dir" -j"$jobs"
nice cmake --build "$dir" -j"$jobs" --target pastelundia_instalator
echo "windows: $dir/pastelundia.exe, $(ls "$dir"/Pastelundia-*-setup.exe), $(ls "$dir"/Pastelundia-*.zip)"
