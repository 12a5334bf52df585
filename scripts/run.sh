#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds, and starts Pastelundia.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF -DPASTELUNDIA_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build/pastelundia. There is no graphical display here (DISPLAY is empty):"
  echo "run it from a desktop session, or on a virtual display (package xvfb) with: xvfb-run -a build/pastelundia"
  exit 1
fi
exec build/pastelundia
