#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
rm -rf build-test
bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build-test
ctest --output-on-failure -j2
