#!/usr/bin/env bash
# Configures and builds into a build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
# The configure messages stay visible: they say which optional parts (libxcb, OpenCV, ...) were found.
cmake -S . -B "$dir" -G Ninja "$@"
cmake --build "$dir"
