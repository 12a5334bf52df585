#!/usr/bin/env bash
# Start-up as the X server sees it: each program is started by start_watch, which polls the server
# every 2 ms from exec until both of its windows are viewable. Pastelundia and the minimal
# two-window Qt program take turns on one Xvfb with openbox; medians and their ratio. Twice: with
# the machine's own fonts, and with a desktop's (Debian's fonts-noto-core, some 270 files, added
# through a fontconfig file of the benchmark's own and preferred for sans-serif, as GNOME and KDE
# have it; the system's fonts are left as they are).
# Usage: bench/start/startup_x.sh [build dir] [rounds]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb.sh"
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-release}")
rounds=${2:-11}
[ -f /usr/include/X11/Xlib.h ] || apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends libx11-dev >/dev/null
if [ ! -x "$build/pastelundia" ] || [ ! -x "$build/bench/minimal_qt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF >/dev/null
  cmake --build "$build" --target pastelundia minimal_qt >/dev/null
fi
work=$(mktemp -d)
# The desktop's fonts, unpacked into the work folder (nothing is installed).
(cd "$work" && apt-get download -qq fonts-noto-core >/dev/null 2>&1 && dpkg -x fonts-noto-core_*.deb noto) ||
  echo "fonts-noto-core cannot be downloaded here: the desktop-fonts case is left out" >&2
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$work/noto/usr/share/fonts/truetype/noto</dir>
  <cachedir>$work/fccache</cachedir>
  <alias binding="strong"><family>sans-serif</family><prefer><family>Noto Sans</family></prefer></alias>
</fontconfig>
EOF
# A desktop has its font cache built long before a program starts.
[ -d "$work/noto" ] && FONTCONFIG_FILE=$work/fonts.conf fc-cache >/dev/null 2>&1
cc -O2 -o "$work/start_watch" "$here/start_watch.c" -lX11
start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
wait_for_wm

one() {  # title1 title2 program -> "created both"
  local out pid
  out=$("$work/start_watch" "$1" "$2" -- "$3" 2>"$work/err")
  pid=$(awk '/^pid/ {print $2}' "$work/err")
  sleep 1
  kill "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  echo "$out" | awk '{print $2, $8}'
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
run_case() {  # name -> table rows; FONTCONFIG_FILE as the case has it
  : >"$work/ours"; : >"$work/min"
  for _ in $(seq "$rounds"); do
    LC_ALL=C.UTF-8 one Pastelundia Okienko "$build/pastelundia" >>"$work/ours"
    LC_ALL=C.UTF-8 one Minimal MinimalOkienko "$build/bench/minimal_qt" >>"$work/min"
  done
  local oc ob mc mb
  oc=$(cut -d' ' -f1 "$work/ours" | median); ob=$(cut -d' ' -f2 "$work/ours" | median)
  mc=$(cut -d' ' -f1 "$work/min" | median); mb=$(cut -d' ' -f2 "$work/min" | median)
  echo "$1 ($(fc-match sans-serif 2>/dev/null | sed 's/.*: //'), $(fc-list 2>/dev/null | wc -l) fonts):"
  printf '  %-24s %18s %22s\n' program "first window (ms)" "both viewable (ms)"
  printf '  %-24s %18s %22s\n' pastelundia "$oc" "$ob" "minimal Qt (2 windows)" "$mc" "$mb"
  echo "  ratio at both viewable: $(echo "$ob $mb" | awk '{printf "%.2f", $1 / $2}') (target <= 1.20)"
}
run_case "the machine's fonts"
if [ -d "$work/noto" ]; then
  export FONTCONFIG_FILE=$work/fonts.conf
  run_case "a desktop's fonts"
  unset FONTCONFIG_FILE
fi
echo "$rounds rounds each; $(uptime | sed 's/.*load/load/')"
