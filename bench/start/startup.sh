#!/usr/bin/env bash
# Starts Pastelundia and a minimal two-window Qt program on a private Xvfb several times, in turns,
# and reports the median time from exec to both windows shown and the resident memory after idling.
# Then, in the same run, the resident memory of Pastelundia with a 4000 x 3000 picture: idle, after
# the open dialog was shown once and cancelled, with the picture opened through that dialog, after a
# first fill, after undo; and whether that stays within the picture and its snapshot above idle.
# Usage: bench/start/startup.sh [build dir] [rounds]
set -euo pipefail
build=${1:-build-release}
rounds=${2:-9}
idle=${IDLE_SECONDS:-3}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ ! -x "$build/pastelundia" ] || [ ! -x "$build/bench/minimal_qt" ] || [ ! -x "$build/bench/uklad_glownej" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF >/dev/null
  cmake --build "$build" --target pastelundia minimal_qt uklad_glownej >/dev/null
fi
# The toolbar's layout, printed from the table the window is built from: "name left top width height".
layout=$("$build/bench/uklad_glownej")
# The middle of a control, in client coordinates: "x y".
middle() { awk -v n="$1" '$1 == n {print $2 + int($4 / 2), $3 + int($5 / 2); found = 1} END {exit !found}' <<<"$layout"; }
read -r open_x open_y < <(middle Otworz)
read -r undo_x undo_y < <(middle Cofnij)
read -r cell_x cell_y < <(awk '$1 == "Zolta" {print $2 + 15 * 12 + 7, $3 + 15 + 7}' <<<"$layout")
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
  until xdotool search --all --onlyvisible --pid "$pid" --name "^$first\$" >/dev/null 2>&1; do sleep 0.005; done
  until xdotool search --all --onlyvisible --pid "$pid" --name "^$second\$" >/dev/null 2>&1; do sleep 0.005; done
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

# --- Memory with a 4000 x 3000 picture -------------------------------------------------------------
W=4000; H=3000
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; kill $wm 2>/dev/null; rm -rf "$work"' EXIT
# A colouring page: white cells of 500 x 500 between black lines two pixels wide.
draw=""
for ((i = 0; i <= W; i += 500)); do draw+="rectangle $i,0 $((i + 1)),$((H - 1)) "; done
for ((i = 0; i <= H; i += 500)); do draw+="rectangle 0,$i $((W - 1)),$((i + 1)) "; done
convert -size ${W}x${H} xc:white -fill black -draw "$draw" -depth 8 -type TrueColor "PNG24:$work/strona.png"
convert "$work/strona.png" -type TrueColor "BMP3:$work/strona.bmp"

rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
client() { xwininfo -id "$1" | awk -v k="$2" '$0 ~ "Absolute upper-left " k {print $4}'; }
window() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -1; }

# One run with one picture file: prints "idle dialog opened filled undone" in KiB.
memory_run() {
  local file=$1 pid bar ok bx by ox oy px py
  LC_ALL=en_US.UTF-8 "$build/pastelundia" >/dev/null 2>&1 &
  pid=$!
  until [ -n "$(window "$pid" Okienko)" ] && [ -n "$(window "$pid" Pastelundia)" ]; do sleep 0.05; done
  sleep "$idle"
  local idle_kib; idle_kib=$(rss_kib "$pid")
  bar=$(window "$pid" Pastelundia)
  bx=$(client "$bar" X); by=$(client "$bar" Y)
  # The open dialog once, cancelled: what its code and data cost without any picture.
  xdotool mousemove $((bx + open_x)) $((by + open_y)) click 1
  until [ -n "$(window "$pid" Open)" ]; do sleep 0.05; done
  sleep 1; xdotool key Escape
  while [ -n "$(window "$pid" Open)" ]; do sleep 0.05; done
  sleep "$idle"
  local dialog_kib; dialog_kib=$(rss_kib "$pid")
  xdotool mousemove $((bx + open_x)) $((by + open_y)) click 1
  until [ -n "$(window "$pid" Open)" ]; do sleep 0.05; done
  sleep 0.5; xdotool type --delay 2 "$file"; xdotool key Return
  until ok=$(window "$pid" Okienko) && [ -n "$ok" ] && xwininfo -id "$ok" | grep -q "Width: $W"; do sleep 0.1; done
  sleep "$idle"
  local opened_kib; opened_kib=$(rss_kib "$pid")
  # The pair stands where the picture's height put it; the toolbar is brought back onto the screen.
  xdotool windowmove "$bar" 300 850; sleep 1
  bx=$(client "$bar" X); by=$(client "$bar" Y); ox=$(client "$ok" X); oy=$(client "$ok" Y)
  xdotool mousemove $((bx + cell_x)) $((by + cell_y)) click 1  # a palette colour
  # A press in the middle of a white cell that is on the screen.
  px=$(( ((640 - ox) / 500) * 500 + 250 + ox )); py=$(( ((400 - oy) / 500) * 500 + 250 + oy ))
  xdotool mousemove "$px" "$py" click 1
  sleep "$idle"
  local filled_kib; filled_kib=$(rss_kib "$pid")
  xdotool mousemove $((bx + undo_x)) $((by + undo_y)) click 1  # undo
  sleep "$idle"
  local undone_kib; undone_kib=$(rss_kib "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$idle_kib $dialog_kib $opened_kib $filled_kib $undone_kib"
}

mib() { echo "$1/1024" | bc -l; }
picture_kib=$(( 2 * W * H * 4 / 1024 ))
echo
printf 'Resident memory with a %d x %d picture (MiB); target: after the fill at most idle + %.1f (picture and snapshot)\n' \
  "$W" "$H" "$(mib $picture_kib)"
printf '%-6s %8s %14s %8s %8s %8s %12s %8s\n' file idle "dialog once" opened filled undone "filled-idle" target
for kind in png bmp; do
  read -r i d o f u < <(memory_run "$work/strona.$kind")
  verdict=met; [ $(( f - i )) -le "$picture_kib" ] || verdict=missed
  printf '%-6s %8.1f %14.1f %8.1f %8.1f %8.1f %12.1f %8s\n' "$kind" "$(mib "$i")" "$(mib "$d")" "$(mib "$o")" \
    "$(mib "$f")" "$(mib "$u")" "$(mib $(( f - i )))" "$verdict"
  printf '       above the dialog once: filled %.1f MiB (picture and snapshot %.1f)\n' "$(mib $(( f - d )))" "$(mib $picture_kib)"
done
