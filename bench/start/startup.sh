#!/usr/bin/env bash
# Starts Pastelundia and a minimal two-window Qt program on a private Xvfb several times, in turns,
# and reports the median time from exec to both windows shown and the resident memory after idling.
# Usage: bench/start/startup.sh [build dir] [rounds] [picture to open is not needed]
set -euo pipefail
build=${1:-build-release}
rounds=${2:-9}
idle=${IDLE_SECONDS:-3}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ ! -x "$build/pastelundia" ] || [ ! -x "$build/bench/minimal_qt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF >/dev/null
  cmake --build "$build" --target pastelundia minimal_qt >/dev/null
fi
display=:$(( 200 + RANDOM % 300 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; kill $wm 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

# One run: prints "milliseconds_to_both_windows resident_kib".
run() {
  local bin=$1 first=$2 second=$3
  local t0 t1 pid rss
  t0=$(date +%s%N)
  LC_ALL=pl_PL.UTF-8 "$bin" >/dev/null 2>&1 &
  pid=$!
  # Poll without xdotool's --sync, which waits half a second between tries.
  until xdotool search --onlyvisible --pid "$pid" --name "^$first\$" >/dev/null 2>&1; do sleep 0.005; done
  until xdotool search --onlyvisible --pid "$pid" --name "^$second\$" >/dev/null 2>&1; do sleep 0.005; done
  t1=$(date +%s%N)
  sleep "$idle"
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >/tmp/start_ours; : >/tmp/start_min
for _ in $(seq "$rounds"); do
  run "$build/pastelundia" Pastelundia Okienko >>/tmp/start_ours
  run "$build/bench/minimal_qt" Minimal MinimalOkienko >>/tmp/start_min
done
ours_ms=$(cut -d' ' -f1 /tmp/start_ours | median); min_ms=$(cut -d' ' -f1 /tmp/start_min | median)
ours_kib=$(cut -d' ' -f2 /tmp/start_ours | median); min_kib=$(cut -d' ' -f2 /tmp/start_min | median)
printf '%-22s %10s %12s\n' program "start (ms)" "idle RSS (MiB)"
printf '%-22s %10s %12.1f\n' pastelundia "$ours_ms" "$(echo "$ours_kib/1024" | bc -l)"
printf '%-22s %10s %12.1f\n' "minimal Qt (2 windows)" "$min_ms" "$(echo "$min_kib/1024" | bc -l)"
ratio=$(echo "$ours_ms/$min_ms" | bc -l)
printf 'start-up ratio %.2f (target <= 1.30); idle RSS %.1f MiB (target <= 40)\n' "$ratio" "$(echo "$ours_kib/1024" | bc -l)"
