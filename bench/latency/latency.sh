#!/usr/bin/env bash
# Press-to-screen latency of Pastelundia and of KolourPaint on the same pages, in one run.
# Each program runs on its own Xvfb (1280 x 1024) with openbox (WM=mutter: with mutter, the compositing
# manager of GNOME; WM=gnome: GNOME's shell, started as the desktop tests start it; WM=xfwm4, as it
# starts, compositing; WM=xfwm4-off, its compositor off).
# Pastelundia opens every page
# through its open dialog; two palette colours are put in the two slots; then presses alternate
# the left and the right button on the largest area seen on the screen, each timed from the XTest
# press until every probe pixel of that area reads back changed from the X server. KolourPaint
# opens the same pages and fills with its flood fill tool and two of its own palette colours.
# Also Pastelundia's resident memory with the 4000 x 3000 page.
# Usage: bench/latency/latency.sh [build dir] [presses]
#   SHOT=/tmp/x keeps screenshots as /tmp/x.*.png; ONLY=FILE runs one page; PEER=0 leaves KolourPaint
#   out; PERF=/tmp/p records Pastelundia's presses on each page with perf as /tmp/p.FILE.data;
#   WM=mutter|gnome|xfwm4|xfwm4-off runs both programs under that manager instead of openbox; BEFORE=DIR times the
#   program built in DIR as well, page by page in the same run (another build of the same program).
#   Each press also counts the damage the server reports on the picture window (the program's puts)
#   and on the root window (what reaches the screen: a compositing manager's repaints).
#   SETTLE_MS=1100 waits that long between Pastelundia's presses (300 ms by default), so that each
#   lands while the recovery copy of the last one is being written.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb.sh"
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-release}")
presses=${2:-11}
idle=${IDLE_SECONDS:-2}
wm_name=${WM:-openbox}
case "$wm_name" in
  openbox) wm_cmd=(openbox --sm-disable) ;;
  mutter) wm_cmd=(dbus-run-session mutter --x11 --replace --sm-disable) ;;
  gnome) wm_cmd=(dbus-run-session gnome-shell --x11 --replace --sm-disable) ;;
  xfwm4) wm_cmd=(dbus-run-session xfwm4 --sm-client-disable) ;;
  xfwm4-off) wm_cmd=(dbus-run-session xfwm4 --compositor=off --sm-client-disable) ;;
  *) echo "WM: openbox, mutter, gnome, xfwm4 or xfwm4-off (its compositor off), not $wm_name" >&2; exit 2 ;;
esac
wm_package=${wm_name%-off}; [ "$wm_name" = gnome ] && wm_package=gnome-shell

# --- What the benchmark needs ---------------------------------------------------------------------
need=()
[ -f /usr/include/X11/extensions/XTest.h ] || need+=(libxtst-dev)
[ -f /usr/include/X11/extensions/Xdamage.h ] || need+=(libxdamage-dev)
for tool in Xvfb:xvfb "$wm_package:$wm_package" dbus-run-session:dbus xdotool:xdotool xwininfo:x11-utils convert:imagemagick xprop:x11-utils; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
peer=${PEER:-1}
if [ "$peer" = 1 ] && ! command -v kolourpaint >/dev/null; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends kolourpaint >/dev/null 2>&1 || peer=0
fi
[ "$peer" = 1 ] && ! command -v kolourpaint >/dev/null && peer=0 &&
  echo "KolourPaint cannot be installed here: its column is left out." >&2

if [ ! -x "$build/pastelundia" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF >/dev/null
  cmake --build "$build" --target pastelundia >/dev/null
fi
work=$(mktemp -d)
cc -O2 -o "$work/press_latency" "$here/press_latency.c" -lX11 -lXtst -lXdamage
probe=$work/press_latency

# --- Pages ----------------------------------------------------------------------------------------
# Pure black outlines on white, no anti-aliasing: a background around shapes of their own, and
# closed 10 x 10 boxes (100 pixels inside) every 400 pixels for the small fill.
boxes() {  # width height -> draw commands of the boxes
  local d="" x y
  for ((y = 180; y + 14 < $2; y += 400)); do
    for ((x = 180; x + 14 < $1; x += 400)); do
      d+="fill black rectangle $x,$y $((x + 13)),$((y + 13)) fill white rectangle $((x + 2)),$((y + 2)) $((x + 11)),$((y + 11)) "
    done
  done
  echo "$d"
}
page() {  # width height file
  local w=$1 h=$2 d="stroke black stroke-width 3 fill white "
  d+="circle $((w / 4)),$((h / 3)) $((w / 4 + w / 9)),$((h / 3)) "
  d+="circle $((3 * w / 4)),$((2 * h / 3)) $((3 * w / 4 + w / 10)),$((2 * h / 3)) "
  d+="rectangle $((w / 2 - w / 12)),$((h / 8)) $((w / 2 + w / 12)),$((h / 4)) "
  d+="ellipse $((w / 3)),$((4 * h / 5)) $((w / 8)),$((h / 14)) 0,360 "
  d+="stroke none $(boxes "$w" "$h")"
  convert -size "${w}x${h}" xc:white +antialias -draw "$d" -depth 8 -type TrueColor "PNG24:$3"
}
page 4000 3000 "$work/strona_4000x3000.png"
page 6000 4000 "$work/strona_6000x4000.png"
page 794 1123 "$work/strona_A4.png"
cp "$root/resources/Obrazki/Zamek.bmp" "$work/Zamek.bmp"
# page, its size, the goal for a press (ms)
pages=("Zamek.bmp 800 600 2" "strona_A4.png 794 1123 3" "strona_4000x3000.png 4000 3000 16.7"
       "strona_6000x4000.png 6000 4000 16.7")
if [ -n "${ONLY:-}" ]; then
  for p in "${pages[@]}"; do [ "${p%% *}" = "$ONLY" ] && pages=("$p") && break; done
  [ "${#pages[@]}" = 1 ] || { echo "ONLY: no page $ONLY" >&2; exit 2; }
fi

# --- One X server per program run -----------------------------------------------------------------
xvfb=""; wm=""; app=""; sysbus=""
stop_all() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null || true
  [ -n "$sysbus" ] && kill "$sysbus" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  app=""; wm=""; xvfb=""; sysbus=""
}
trap 'stop_all; rm -rf "$work"' EXIT
start_x() {
  start_xvfb
  if [ "$wm_name" = gnome ]; then
    start_gnome
    return
  fi
  "${wm_cmd[@]}" >/dev/null 2>&1 &
  wm=$!
  wait_for_wm
}
# GNOME's shell as the desktop tests start it (tests/e2e/Harness.cpp): its own session bus, a private
# system bus with nothing on it, GNOME's defaults without banners, the keyboard held until the shell
# has started so that it leaves its overview at once (Escape, once per 5 s, should it stay).
start_gnome() {
  local s=$work/gnome; rm -rf "$s"; mkdir -p "$s/config/glib-2.0/settings"; chmod 700 "$s"
  echo "<busconfig><type>system</type><listen>unix:path=$s/szyna</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>" >"$s/szyna.conf"
  dbus-daemon --config-file="$s/szyna.conf" --nofork >/dev/null 2>&1 &
  sysbus=$!
  until [ -S "$s/szyna" ]; do sleep 0.05; done
  printf '[org/gnome/desktop/notifications]\nshow-banners=false\n' >"$s/config/glib-2.0/settings/keyfile"
  env -u XDG_CURRENT_DESKTOP XDG_CURRENT_DESKTOP=GNOME DBUS_SYSTEM_BUS_ADDRESS="unix:path=$s/szyna" \
    XDG_RUNTIME_DIR="$s" XDG_SESSION_TYPE=x11 XDG_CONFIG_HOME="$s/config" XDG_CACHE_HOME="$s/cache" \
    XDG_DATA_HOME="$s/data" GSETTINGS_BACKEND=keyfile "${wm_cmd[@]}" >"$s/log" 2>&1 &
  wm=$!
  "$probe" hold "$s/log" "GNOME Shell started" || { echo "the shell did not start: $(tail -5 "$s/log")" >&2; exit 1; }
  local free=0 since=0 i
  for i in $(seq 1200); do
    if "$probe" free; then free=$((free + 1)); [ "$free" -ge 20 ] && return 0
    else
      free=0; [ $((i - since)) -ge 100 ] || [ "$since" = 0 ] && { xdotool key Escape; since=$i; }
    fi
    sleep 0.05
  done
  echo "the shell's overview did not close" >&2; exit 1
}

rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
geom() {  # window -> "x y w h" of its client area (nothing for no window: xwininfo would wait for a click)
  [ -n "$1" ] || return 1
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}
window() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -1 || true; }
wait_window() { local i; for i in $(seq 400); do [ -n "$(window "$1" "$2")" ] && return 0; sleep 0.05; done; return 1; }
times_of() { awk '$1 == "press" && $5 == "ms" {print $6}' "$1"; }
# Per press: the program's puts (damage events on its window) and the screen's updates, and when the
# first and the last of each came (ms after the press).
damage_of() {  # file field -> one value per press: 1 puts, 2 screen updates, 3/4 first/last put, 5/6 screen
  awk -v f="$2" '$1 == "damage" {split($5, w, /\.\./); split($10, r, /\.\./)
    v[1] = $4; v[2] = $9; v[3] = w[1]; v[4] = w[2]; v[5] = r[1]; v[6] = r[2]; print v[f]}' "$1"; }

# --- Pastelundia ----------------------------------------------------------------------------------
declare -A ours peer_ms mem peer_mem small_ms damage bar_ms bar_damage
ours_run() {  # build label file width height
  local bin=$1/pastelundia label=$2 file=$3 w=$4 h=$5 bar ok bx by bw bh ox oy ow oh
  start_x
  # A state folder of its own each time: the copy a stopped run leaves is not offered to the next.
  XDG_STATE_HOME=$(mktemp -d -p "$work") XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 "$bin" >/dev/null 2>&1 &
  app=$!
  wait_window "$app" Pastelundia && wait_window "$app" Okienko
  sleep 0.5
  bar=$(window "$app" Pastelundia)
  read -r bx by bw bh < <(geom "$bar")
  # Two colours of the palette bank: a left press sets the left slot, a right press the right one.
  xdotool mousemove $((bx + 184 + 15 * 12 + 7)) $((by + 16 + 15 + 7)) click 1
  xdotool mousemove $((bx + 184 + 15 * 4 + 7)) $((by + 16 + 7)) click 3
  # The open dialog once, cancelled: the idle figure includes what its libraries cost.
  xdotool mousemove $((bx + 528)) $((by + 26)) click 1
  wait_window "$app" Open; sleep 0.5; xdotool key Escape
  while [ -n "$(window "$app" Open)" ]; do sleep 0.05; done
  sleep "$idle"
  local idle_kib; idle_kib=$(rss_kib "$app")
  xdotool mousemove $((bx + 528)) $((by + 26)) click 1
  wait_window "$app" Open; sleep 0.5
  xdotool type --delay 2 "$work/$file"; xdotool key Return
  # The picture window may be unmapped for a moment while it is fitted to the page.
  ok=""
  until [ -n "$ok" ] && read -r ox oy ow oh < <(geom "$ok") && [ "$ow" != 312 ] && [ -z "$(window "$app" Open)" ]; do
    sleep 0.05; ok=$(window "$app" Okienko)
  done
  sleep "$idle"
  read -r ox oy ow oh < <(geom "$ok")
  local opened_kib; opened_kib=$(rss_kib "$app")
  local small_kib=""
  if [ "$label" = now ] && [ "$w" -ge 4000 ]; then
    # A small fill: the first closed box that is on the screen, away from the toolbar.
    read -r bx by bw bh < <(geom "$bar")
    local x y sx sy
    for ((y = 180; y + 14 < h; y += 400)); do
      for ((x = 180; x + 14 < w; x += 400)); do
        sx=$(( ox + (2 * x + 14) * ow / (2 * w) )); sy=$(( oy + (2 * y + 14) * oh / (2 * h) ))
        if [ "$sx" -ge 20 ] && [ "$sx" -lt 1260 ] && [ "$sy" -ge 20 ] && [ "$sy" -lt 1004 ] &&
           ! { [ "$sy" -ge "$((by - 40))" ] && [ "$sy" -lt "$((by + bh))" ]; }; then break 2; fi
      done
    done
    # Timed like the background: what a press costs when there is almost nothing to do (the way
    # through the server, the toolkit and the probe's reads).
    "$probe" time --clip "$ox,$oy,$ow,$oh" --at "$sx,$sy" --presses "$presses" --damage "$ok" >"$work/small" 2>"$work/small.log" ||
      echo "small fill at $sx,$sy did not show: $(cat "$work/small.log")" >&2
    small_ms[$file]=$(times_of "$work/small" | tr '\n' ' ')
    damage[small:$file]=$(cat "$work/small")
    sleep "$idle"
    small_kib=$(rss_kib "$app")
  fi
  local perf=""
  if [ -n "${PERF:-}" ]; then
    # shellcheck disable=SC2086
    perf record -q ${PERF_OPTS:--g} -p "$app" -o "$PERF.$label.$file.data" >/dev/null 2>&1 &
    perf=$!; sleep 1
  fi
  local out=$work/ours_${label}_$file
  "$probe" time --clip "$ox,$oy,$ow,$oh" --presses "$presses" --settle "${SETTLE_MS:-300}" --damage "$ok" >"$out" 2>"$out.log" || true
  [ -n "$perf" ] && kill -INT "$perf" && wait "$perf" || true
  echo "pastelundia ($label) $file: $(cat "$out.log")" >&2
  [ -n "${SHOT:-}" ] && import -window root "$SHOT.pastelundia.$label.$file.png"
  ours[$label:$file]=$(times_of "$out" | tr '\n' ' ')
  damage[$label:$file]=$(cat "$out")
  if [ "$file" = Zamek.bmp ]; then
    # A palette click: two cells in turn with the left button, until the left preview shows the
    # new colour (the toolbar is painted through the toolkit's backing store).
    read -r bx by bw bh < <(geom "$bar")
    "$probe" time --at $((bx + 184 + 15 * 3 + 7)),$((by + 16 + 15 + 7)) --other $((bx + 184 + 15 * 12 + 7)),$((by + 16 + 15 + 7)) \
      --watch $((bx + 53)),$((by + 34)) --presses "$presses" --damage "$bar" >"$out.bar" 2>&1 ||
      echo "palette click ($label): $(cat "$out.bar")" >&2
    bar_ms[$label]=$(times_of "$out.bar" | tr '\n' ' ')
    bar_damage[$label]=$(cat "$out.bar")
  fi
  if [ "$label" = now ] && [ "$w" -ge 4000 ]; then
    sleep "$idle"
    local filled_kib; filled_kib=$(rss_kib "$app")
    # Undo; the toolbar is brought onto the screen first where the page pushed it off.
    read -r bx by bw bh < <(geom "$bar")
    if [ "$by" -gt 960 ] || [ "$by" -lt 0 ]; then
      xdotool windowmove "$bar" 300 850; sleep 1; read -r bx by bw bh < <(geom "$bar")
    fi
    xdotool mousemove $((bx + 608)) $((by + 26)) click 1
    sleep "$idle"
    local undone_kib; undone_kib=$(rss_kib "$app")
    mem[$file]="$idle_kib $opened_kib $small_kib $filled_kib $undone_kib $((ow * oh * 4 / 1024))"
  fi
  stop_all
}

# --- KolourPaint ----------------------------------------------------------------------------------
peer_run() {  # file width height
  local file=$1 pw=$2 ph=$3 win x y w h red blue
  start_x
  mkdir -p "$work/kphome"
  HOME=$work/kphome XDG_CONFIG_HOME=$work/kphome/.config QT_QPA_PLATFORM=xcb kolourpaint "$work/$file" >/dev/null 2>&1 &
  app=$!
  local i
  for i in $(seq 600); do
    win=$(xdotool search --all --onlyvisible --pid "$app" --name "$file" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break; sleep 0.05
  done
  [ -n "$win" ] || { echo "KolourPaint showed no window for $file" >&2; stop_all; return; }
  sleep 2
  # As large as the screen allows, so that as much of the page shows as in Pastelundia.
  xdotool windowsize "$win" 1280 990; xdotool windowmove "$win" 0 0; sleep 1
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  read -r x y w h < <(geom "$win")
  # Its flood fill tool, then two of its palette's colours: left for the foreground, right for
  # the background (the colours its two buttons fill with).
  xdotool key f; sleep 0.3
  if red=$("$probe" find --clip "$x,$y,$w,$h" --colour FF0000) && blue=$("$probe" find --clip "$x,$y,$w,$h" --colour 0000FF); then
    xdotool mousemove ${red% *} ${red#* } click 1; xdotool mousemove ${blue% *} ${blue#* } click 3
  else
    echo "KolourPaint's palette was not found on the screen" >&2
  fi
  sleep 0.5
  [ -n "${SHOT:-}" ] && import -window root "$SHOT.kolourpaint.$file.png"
  # The page's own pixels only (its view's grey around it may be larger): every page here has
  # a white top-left corner, the leftmost white on the window.
  local corner cx cy
  corner=$("$probe" find --clip "$x,$y,$w,$h" --colour FFFFFF) || { echo "KolourPaint shows no page" >&2; stop_all; return; }
  cx=$(( ${corner% *} - 2 )); cy=$(( ${corner#* } - 2 ))
  "$probe" time --clip "$cx,$cy,$pw,$ph" --presses "$presses" >"$work/peer_$file" 2>"$work/peer_$file.log" || true
  echo "kolourpaint $file: $(cat "$work/peer_$file.log")" >&2
  peer_ms[$file]=$(times_of "$work/peer_$file" | tr '\n' ' ')
  peer_mem[$file]=$(rss_kib "$app")
  stop_all
}

before=${BEFORE:+$(realpath -m "$BEFORE")}
for p in "${pages[@]}"; do
  read -r f w h _ <<<"$p"
  [ -n "$before" ] && ours_run "$before" before "$f" "$w" "$h"
  ours_run "$build" now "$f" "$w" "$h"
  [ "$peer" = 1 ] && peer_run "$f" "$w" "$h"
done

# --- Table ----------------------------------------------------------------------------------------
stats() {  # times... -> "median min max count"
  printf '%s\n' "$@" | sort -g | awk 'NF {a[++n]=$1} END {if (!n) {print "- - - 0"; exit}
    m = (n % 2) ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2; printf "%.1f %.1f %.1f %d\n", m, a[1], a[n], n}'
}
median() { stats "$@" | awk '{print $1}'; }
# Medians over the presses of one run: puts, screen updates, and when the last put and the last
# screen update before the probe saw the change came.
damage_row() {  # text of the probe's output
  local t; t=$(mktemp); printf '%s\n' "$1" >"$t"
  # shellcheck disable=SC2046
  printf '%6s %7s %9s %9s %9s %9s' "$(median $(damage_of "$t" 1))" "$(median $(damage_of "$t" 2))" \
    "$(median $(damage_of "$t" 3))" "$(median $(damage_of "$t" 4))" "$(median $(damage_of "$t" 5))" \
    "$(median $(damage_of "$t" 6))"
  rm -f "$t"
}
echo
echo "Press to screen (ms) under $wm_name, $presses presses alternating the buttons; $(uptime | sed 's/.*load/load/')"
echo "Damage per press (medians): puts = rectangles drawn into the picture window, updates = screen updates"
echo "(a compositor's repaints), then ms after the press of the first and the last put and of the first and the"
echo "last update before the probe saw the change:"
printf '  %-34s %6s %7s %9s %9s %9s %9s\n' "" puts updates "put 1st" "put last" "upd 1st" "upd last"
for label in ${before:+before} now; do
  [ "$label" = before ] && echo "before: $before" || echo "now: $build"
  for p in "${pages[@]}"; do
    read -r f _ <<<"$p"
    printf '  %-34s %s\n' "$f" "$(damage_row "${damage[$label:$f]:-}")"
  done
  for p in "${pages[@]}"; do
    read -r f w h _ <<<"$p"
    [ -n "${damage[small:$f]:-}" ] && [ "$label" = now ] &&
      printf '  %-34s %s\n' "box on $f" "$(damage_row "${damage[small:$f]}")"
  done
done
printf '%-30s %8s %14s %6s %10s %16s %9s %10s\n' page "ours med" "ours min-max" goal "KP med" "KP min-max" "KP/ours" "before med"
for p in "${pages[@]}"; do
  read -r f w h goal <<<"$p"
  # shellcheck disable=SC2086
  read -r om omin omax on < <(stats ${ours[now:$f]:-})
  bm=-; [ -n "$before" ] && bm=$(median ${ours[before:$f]:-})
  local_peer="- - - 0"
  # shellcheck disable=SC2086
  [ "$peer" = 1 ] && local_peer=$(stats ${peer_ms[$f]:-})
  read -r km kmin kmax kn <<<"$local_peer"
  ratio=-; [ "$km" != - ] && [ "$om" != - ] && ratio=$(echo "$km $om" | awk '{printf "%.1fx", $1 / $2}')
  printf '%-30s %8s %14s %6s %10s %16s %9s %10s\n' "$f (${w}x$h)" "$om" "$omin-$omax" "<=$goal" "$km" "$kmin-$kmax" "$ratio" "$bm"
done
for label in ${before:+before} now; do
  [ -n "${bar_ms[$label]:-}" ] || continue
  # shellcheck disable=SC2086
  read -r bmed bmin bmax _ < <(stats ${bar_ms[$label]})
  echo "palette click to the preview ($label): $bmed ms ($bmin-$bmax); on the toolbar: $(damage_row "${bar_damage[$label]}")"
done
mib() { [ -n "$1" ] && echo "$1" | awk '{printf "%.1f", $1 / 1024}' || echo -; }
for p in "${pages[@]}"; do
  read -r f w h _ <<<"$p"
  [ -n "${mem[$f]:-}" ] || continue
  read -r m_idle m_opened m_small m_filled m_undone m_view <<<"${mem[$f]}"
  pic=$((w * h * 4 / 1024))
  echo
  echo "Pastelundia's resident memory with $f (MiB; the picture is $(mib $pic), the view at most $(mib "$m_view")):"
  printf '%-10s %8s %12s %16s %8s\n' idle opened "small fill" "background fill" undone
  printf '%-10s %8s %12s %16s %8s\n' "$(mib "$m_idle")" "$(mib "$m_opened")" "$(mib "$m_small")" "$(mib "$m_filled")" "$(mib "$m_undone")"
  most=$m_small; for m in "$m_filled" "$m_undone"; do [ "${m:-0}" -gt "${most:-0}" ] && most=$m; done
  echo "largest after a press: $(mib $(( most - m_idle ))) above idle (goal <= picture + view + 8 = $(mib $(( pic + m_view + 8192 ))))"
  # shellcheck disable=SC2086
  read -r sm smin smax _ < <(stats ${small_ms[$f]:-})
  echo "a press on a 100-pixel box of this page: $sm ms ($smin-$smax)"
done
echo "Goal for idle: <= 40 MiB."
[ "$peer" = 1 ] && echo "KolourPaint's resident memory after its presses (MiB): $(for p in "${pages[@]}"; do
  read -r f _ <<<"$p"; printf '%s %s  ' "$f" "$(mib "${peer_mem[$f]:-}")"; done)"
