#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test with CTest: first a normal
# build, then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
for kind in plain sanitize; do
  dir=build-test-$kind
  rm -rf "$dir"
  if [ $kind = plain ]; then
    bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  else
    bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Debug -DPASTELUNDIA_SANITIZE=ON -DPASTELUNDIA_BENCH=OFF
  fi
  echo "== $kind build: running the tests"
  # A test that fails on a loaded machine gets one more try; one that fails twice fails the run.
  (cd "$dir" && ctest --output-on-failure -j2 --repeat until-pass:2)
done
