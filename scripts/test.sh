#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test with CTest: first a normal
# build, then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the
# core tests once more with the fill's SIMD code turned off (the scalar path), and last the whole
# program for 64-bit Windows with its installer (scripts/windows.sh, MinGW-w64), whose tests run
# under Wine (CTest label "windows"; the packages end to end on Xvfb, labels windows and e2e).
# A test fails the run when it fails. Only an end-to-end test (label e2e) gets one more try; every
# test that needed it is listed at the end, and with CI=true more than two such tests fail the run.
# The soak test (SoakE2E.*) runs in the normal build only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh windows
status=0
retried=()

# Runs the end-to-end tests ($2... go to ctest) and retries the failed ones once; $1 names the build.
run_e2e() {
  local kind=$1
  shift
  if ctest --output-on-failure "$@"; then return 0; fi
  local failed
  failed=$(sed 's/^[0-9]*://' Testing/Temporary/LastTestsFailed.log 2>/dev/null || true)
  if [ -z "$failed" ]; then status=1; return 0; fi
  echo "== $kind build: retrying once: $(echo $failed)"
  while read -r t; do retried+=("$kind: $t"); done <<<"$failed"
  ctest --output-on-failure --rerun-failed "$@" || status=1
}

for kind in plain sanitize; do
  dir=build-test-$kind
  rm -rf "$dir"
  if [ $kind = plain ]; then
    bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    soak=()
  else
    bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Debug -DPASTELUNDIA_SANITIZE=ON -DPASTELUNDIA_BENCH=OFF
    soak=(-E '^SoakE2E[.]')
  fi
  echo "== $kind build: running the tests"
  pushd "$dir" >/dev/null
  ctest --output-on-failure -j2 -LE e2e || status=1
  run_e2e $kind -L e2e "${soak[@]}"
  popd >/dev/null
done

echo "== scalar build: the core tests without SIMD"
dir=build-test-scalar
rm -rf "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASTELUNDIA_SIMD=OFF -DPASTELUNDIA_BENCH=OFF
cmake --build "$dir" -j2 --target test_core
"$dir/tests/test_core" --gtest_brief=1 || status=1

echo "== Windows build: the program, its installer and the tests with MinGW-w64, under Wine"
dir=build-test-windows
rm -rf "$dir"
# Release, as the packages are built: the RelWithDebInfo build of test_forms faults at its start under Wine.
bash scripts/windows.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=ON
pushd "$dir" >/dev/null
ctest --output-on-failure -j2 -L windows -LE e2e || status=1
run_e2e windows -L windows -L e2e
popd >/dev/null

if [ ${#retried[@]} -gt 0 ]; then
  echo "== ${#retried[@]} test(s) failed and were run a second time (a flaky test is a defect):"
  printf '   %s\n' "${retried[@]}"
  if [ "${CI:-}" = true ] && [ ${#retried[@]} -gt 2 ]; then
    echo "== CI=true: more than two tests needed a second run"
    status=1
  fi
else
  echo "== no test needed a second try"
fi
[ $status -eq 0 ] && echo "== all tests passed" || echo "== some tests failed"
exit $status
