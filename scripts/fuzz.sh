#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds on its seeds.
# Usage: scripts/fuzz.sh [seconds per target, default 30] [target ...]
# A crash leaves its input in fuzz/findings/<target>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-14-dev"; exit 1; }
dir=build-fuzz
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASTELUNDIA_FUZZ=ON >/dev/null
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//'))
cmake --build "$dir" --target "${targets[@]}"
status=0
# Adds a seed folder of target $t. Outside CI a missing one is left out with a message; with
# CI=true it fails the run, so CI never fuzzes from a thinner corpus unnoticed.
add_seeds() {
  if [ -d "$1" ]; then
    seeds+=("$1")
  elif [ "${CI:-}" = true ]; then
    echo "== $t: seed folder $1 is missing (CI=true: an error)"
    status=1
  else
    echo "== $t: seed folder $1 is missing, left out"
  fi
}
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  corpus=$dir/corpus/$name
  findings=fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  seeds=()
  add_seeds "fuzz/seeds/$name"
  # Further seed folders, the shared test pictures.
  if [ -f "fuzz/seeds/$name.dirs" ]; then
    while read -r extra; do add_seeds "$extra"; done <"fuzz/seeds/$name.dirs"
  fi
  echo "== $t for ${seconds}s"
  # A 100-byte RLE bitmap may rightly ask for the largest picture allowed (1 GiB): on a busy
  # machine that takes seconds, so only a unit stuck for half a minute counts as a hang.
  if ! "$dir/$t" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -artifact_prefix="$findings/" \
       -print_final_stats=1 -rss_limit_mb=2048 -timeout=30 2>"$dir/$t.log"; then
    status=1
    tail -n 40 "$dir/$t.log"
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$dir/$t.log" || true
done
exit $status
