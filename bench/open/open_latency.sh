#!/usr/bin/env bash
# Open-to-screen latency: from the open dialog's Return to the page on the screen, for a
# 12-megapixel phone photo of a page (JPEG) and for an A4 vector PDF page (the helper's start
# included), with the yardsticks djpeg and pdftoppm decoding the same files in the same run.
#
# The program runs on its own Xvfb (1280 x 1024) with openbox, as bench/latency/latency.sh has it.
# Two pages of each kind, of the same size and alike but for a dark block near the top-left
# corner, are opened in turn, so that the picture window keeps its place and each open changes
# the pixel in that block. Each open: the toolbar's open button clicked, the path typed into the
# dialog's name box, a second's rest, then the probe (bench/latency/press_latency.c, "key") presses
# Return and reads back from the X server until that pixel turns dark, to the photo's grey paper or
# to the PDF's white: the page as it came on the screen ("shown"). A photo of a page is then
# prepared for colouring on a thread of its own; the probe also waits until a pixel of the paper,
# grey and noisy as the file has it, reads pure white: the prepared page on the screen ("prepared";
# a PDF page is clean and shown as it is). "dialog" is when a pixel near the dialog's top-left
# corner first changed (the dialog gone). The first open of each kind in the session (the
# window fitted to the page) is not timed; then the photo is timed as the first page after the
# program's start, FIRST times (5), the program started again for each.
#
# Usage: bench/open/open_latency.sh [build dir] [opens]
#   build dir: a Release build of the program and its PDF helper (built there when missing;
#   default build-rel); opens: timed opens of each kind (default 7).
#   SHOT=/tmp/x: one more open of each kind, not timed, keeps the screen when the page showed and two
#   seconds later (/tmp/x.foto.shown.png, /tmp/x.foto.after.png, the same for "strona", the PDF);
#   KEEP=DIR keeps the pages made here in DIR; REST=S rests S seconds after each open (2);
#   PERF=FILE records the program with perf (call graphs) during the photo's opens; THP_OFF=1 starts
#   the program with transparent huge pages turned off for it (prctl PR_SET_THP_DISABLE).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb.sh"
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-rel}")
opens=${2:-7}

# --- What the benchmark needs ---------------------------------------------------------------------
need=()
[ -f /usr/include/X11/extensions/XTest.h ] || need+=(libxtst-dev)
[ -f /usr/include/X11/extensions/Xdamage.h ] || need+=(libxdamage-dev)
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool xwininfo:x11-utils convert:imagemagick xprop:x11-utils \
            djpeg:libjpeg-turbo-progs pdftoppm:poppler-utils; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
if [ ! -x "$build/pastelundia" ] || [ ! -x "$build/pastelundia-pdf" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTELUNDIA_TESTS=OFF >/dev/null
  nice cmake --build "$build" -j4 --target pastelundia pastelundia-pdf >/dev/null
fi
work=$(mktemp -d)
cc -O2 -o "$work/press_latency" "$root/bench/latency/press_latency.c" -lX11 -lXtst -lXdamage
probe=$work/press_latency
# THP_OFF=1: the program started with transparent huge pages turned off for it (inherited through
# exec), so that its big pictures come in 4 KiB pages whatever it asks.
launch=()
if [ "${THP_OFF:-0}" = 1 ]; then
  printf '%s\n' '#include <sys/prctl.h>' '#include <unistd.h>' \
    'int main(int c, char** v) { (void)c; prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0); execv(v[1], v + 1); return 127; }' >"$work/bez_thp.c"
  cc -O2 -o "$work/bez_thp" "$work/bez_thp.c"
  launch=("$work/bez_thp")
fi

# --- Pages ----------------------------------------------------------------------------------------
# A phone photo of a line drawing: 4000 x 3000, dark soft lines on warm grey paper, light falling
# off towards the bottom, grain; 4:2:0 at quality 90 as phones save. Page A has a dark block at
# (150..650, 120..420); the paper pixel watched is at (3700, 270).
lines="stroke gray(12%) stroke-width 12 fill none circle 1000,1000 1000,1500 circle 3000,2000 3000,2400
  rectangle 1700,400 2300,800 ellipse 1300,2400 500,220 0,360 line 300,2800 3700,2800 line 2000,1100 2600,2600"
for v in A B; do
  block=""; [ $v = A ] && block="fill gray(12%) stroke none rectangle 150,120 650,420"
  convert -size 4000x3000 xc:'rgb(222,216,204)' -draw "$lines $block" -blur 0x1.5 \
    \( -size 4000x3000 gradient:'gray(100%)-gray(78%)' \) -compose multiply -composite \
    -attenuate 0.6 +noise Gaussian -sampling-factor 2x2 -quality 90 "$work/foto_$v.jpg"
done
# An A4 vector page (595 x 842 points): a frame and 40 flowers of Bezier petals, lines only, no
# fonts, no compression; page A has a filled block at (45..165, 45..115) points from the top left.
pdf_page() {  # file with-block
  local s="0 G 0 g 2 w 30 30 535 782 re S\n" i j x y r c
  for ((i = 0; i < 40; ++i)); do
    x=$((90 + (i % 5) * 105)); y=$((90 + (i / 5) * 80)); r=22; c=12
    for ((j = 0; j < 4; ++j)); do  # four petals, each two Bezier curves from the middle
      case $j in
        0) s+="$x $y m $((x - c)) $((y + c)) $((x - c)) $((y + r)) $x $((y + r)) c $((x + c)) $((y + r)) $((x + c)) $((y + c)) $x $y c S\n" ;;
        1) s+="$x $y m $((x + c)) $((y + c)) $((x + r)) $((y + c)) $((x + r)) $y c $((x + r)) $((y - c)) $((x + c)) $((y - c)) $x $y c S\n" ;;
        2) s+="$x $y m $((x + c)) $((y - c)) $((x + c)) $((y - r)) $x $((y - r)) c $((x - c)) $((y - r)) $((x - c)) $((y - c)) $x $y c S\n" ;;
        3) s+="$x $y m $((x - c)) $((y - c)) $((x - r)) $((y - c)) $((x - r)) $y c $((x - r)) $((y + c)) $((x - c)) $((y + c)) $x $y c S\n" ;;
      esac
    done
  done
  [ "$2" = 1 ] && s+="45 727 120 70 re f\n"
  local stream; stream=$(printf '%b' "$s")
  local objs=("<< /Type /Catalog /Pages 2 0 R >>" "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << >> /Contents 4 0 R >>"
    "<< /Length $((${#stream} + 1)) >>
stream
$stream
endstream")
  local pdf="%PDF-1.4"$'\n' offsets=() k
  for k in "${!objs[@]}"; do
    offsets+=("${#pdf}")
    pdf+="$((k + 1)) 0 obj"$'\n'"${objs[$k]}"$'\n'"endobj"$'\n'
  done
  local xref=${#pdf}
  pdf+="xref"$'\n'"0 5"$'\n'"0000000000 65535 f "$'\n'
  for k in "${offsets[@]}"; do pdf+=$(printf '%010d 00000 n ' "$k")$'\n'; done
  pdf+="trailer"$'\n'"<< /Size 5 /Root 1 0 R >>"$'\n'"startxref"$'\n'"$xref"$'\n'"%%EOF"$'\n'
  printf '%s' "$pdf" >"$1"
}
LC_ALL=C pdf_page "$work/strona_A.pdf" 1
LC_ALL=C pdf_page "$work/strona_B.pdf" 0
[ -n "${KEEP:-}" ] && mkdir -p "$KEEP" && cp "$work"/foto_?.jpg "$work"/strona_?.pdf "$KEEP/"

# --- The X server, its manager and the program ----------------------------------------------------
xvfb=""; wm=""; app=""
stop_all() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  app=""; wm=""; xvfb=""
}
trap 'stop_all; rm -rf "$work"' EXIT
start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wait_for_wm

geom() {  # window -> "x y w h" of its client area
  [ -n "$1" ] || return 1
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}
window() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -1 || true; }
wait_window() { local i; for i in $(seq 400); do [ -n "$(window "$1")" ] && return 0; sleep 0.05; done; return 1; }
wait_gone() { local i; for i in $(seq 400); do [ -z "$(window "$1")" ] && return 0; sleep 0.05; done; return 1; }

start_app() {  # a state folder of its own each time: no recovery copy is offered
  XDG_STATE_HOME=$(mktemp -d -p "$work") XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 "${launch[@]}" "$build/pastelundia" >/dev/null 2>&1 &
  app=$!
  wait_window Pastelundia && wait_window Okienko
  sleep 1
  bar=$(window Pastelundia)
}
start_app
dialog_at=""
open_dialog() {  # file: the dialog opened from the toolbar, the path typed, Return left to the caller
  local bx by
  read -r bx by _ _ < <(geom "$bar")
  xdotool mousemove $((bx + 528)) $((by + 26)) click 1
  wait_window Open || { echo "no open dialog" >&2; exit 1; }
  local dx dy dw dh; read -r dx dy dw dh < <(geom "$(window Open)")
  dialog_at="$dx $dy $dw $dh"
  sleep 0.5
  xdotool type --delay 2 "$1"
  sleep 1
}
median() { tr ' ' '\n' | grep -E '^[0-9.]+$' | sort -n | awk '{v[NR] = $1} END {if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2); else print "-"}'; }

declare -A shown prepared gone watch
kind_run() {  # kind page-width page-height block-x block-y paper-x paper-y (in the page's units)
  local kind=$1 pw=$2 ph=$3 bx0=$4 by0=$5 px0=$6 py0=$7 ext ok ox oy ow oh
  # A photo's paper is grey as it came (not the white of a window's background); a PDF's is white.
  local paper_shade=light
  [ "$kind" = foto ] && ext=jpg && paper_shade=grey || ext=pdf
  # The first open fits the window to the page: not timed.
  open_dialog "$work/${kind}_A.$ext"; xdotool key Return
  wait_gone Open
  sleep 3
  ok=$(window Okienko); read -r ox oy ow oh < <(geom "$ok")
  local sx=$((ox + bx0 * ow / pw)) sy=$((oy + by0 * oh / ph)) px=$((ox + px0 * ow / pw)) py=$((oy + py0 * oh / ph))
  read -r dx dy dw dh <<<"$dialog_at"
  if [ "$sx" -ge "$dx" ] && [ "$sx" -lt $((dx + dw)) ] && [ "$sy" -ge "$dy" ] && [ "$sy" -lt $((dy + dh)) ]; then
    echo "$kind: the watched pixel $sx,$sy lies under the dialog ($dialog_at)" >&2; exit 1
  fi
  watch[$kind]="$sx $sy $px $py"
  echo "$kind: picture window $ox,$oy ${ow}x$oh; block pixel $sx,$sy, paper pixel $px,$py: $("$probe" pixel "$px" "$py")" >&2
  local i v shade out
  for ((i = 1; i <= opens; ++i)); do
    if [ $((i % 2)) = 1 ]; then v=B; shade=$paper_shade; else v=A; shade=dark; fi
    open_dialog "$work/${kind}_$v.$ext"
    out=$("$probe" key --show "$sx,$sy,$shade" --paper "$px,$py" --gone $((dx + 3)),$((dy + 3)) --timeout 5000) ||
      { echo "$kind open $i: $out" >&2; }
    echo "$kind open $i ($v): $out" >&2
    read -r _ _ _ s _ p _ g <<<"$out"
    shown[$kind]+="$s "; prepared[$kind]+="$p "; gone[$kind]+="$g "
    wait_gone Open
    sleep "${REST:-2}"
  done
  if [ -n "${SHOT:-}" ]; then  # one more open, not timed: the screen when the page showed, and after
    [ $((opens % 2)) = 0 ] && v=B || v=A
    [ "$v" = B ] && shade=$paper_shade || shade=dark
    open_dialog "$work/${kind}_$v.$ext"
    "$probe" key --show "$sx,$sy,$shade" --timeout 5000 --shot "$work/shot.ppm" >/dev/null || true
    convert "$work/shot.ppm" "$SHOT.$kind.shown.png"
    sleep 2; import -window root "$SHOT.$kind.after.png"
  fi
}
load_before=$(uptime)
perf=""
if [ -n "${PERF:-}" ]; then
  perf record -q -F 1999 -g -p "$app" -o "$PERF" >/dev/null 2>&1 &
  perf=$!; sleep 1
fi
kind_run foto 4000 3000 400 270 3700 270
[ -n "$perf" ] && kill -INT "$perf" && wait "$perf" || true
kind_run strona 595 842 105 80 500 80
# The first page after the start: the window is fitted to the page as well. Page B, whose pixel in
# the block's place turns from the black screen around the small empty window to paper.
for ((i = 1; i <= ${FIRST:-5}; ++i)); do
  kill "$app" && wait "$app" 2>/dev/null || true
  start_app
  read -r sx sy px py <<<"${watch[foto]}"
  open_dialog "$work/foto_B.jpg"
  before=$("$probe" pixel "$sx" "$sy")
  [ $((16#${before:0:2} + 16#${before:2:2} + 16#${before:4:2})) -lt 270 ] ||
    { echo "first open: the watched pixel $sx,$sy is light before the open ($before)" >&2; exit 1; }
  out=$("$probe" key --show "$sx,$sy,grey" --paper "$px,$py" --timeout 5000) || true
  echo "foto first open $i: $out" >&2
  read -r _ _ _ s _ p _ g <<<"$out"
  shown[first]+="$s "; prepared[first]+="$p "; gone[first]+="$g "
  wait_gone Open
  sleep "${REST:-2}"
done
stop_all

# --- The yardsticks, on the same files ------------------------------------------------------------
ms_of() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N); awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.1f", (b - a) / 1e6}'; }
djpeg_ms=""; pdftoppm_ms=""
for ((i = 1; i <= opens; ++i)); do
  djpeg_ms+="$(ms_of djpeg -outfile /dev/null "$work/foto_A.jpg") "
  pdftoppm_ms+="$(ms_of pdftoppm -r 150 -aa no -aaVector no -singlefile "$work/strona_A.pdf" "$work/ppm") "
done
load_after=$(uptime)

# --- Report ---------------------------------------------------------------------------------------
echo
echo "load before: $load_before"
echo "load after:  $load_after"
printf '%-34s %10s %10s %10s   %s\n' "" dialog shown prepared "median ms over $opens opens, ${FIRST:-5} first opens"
printf '%-34s %10s %10s %10s\n' "12 MP photo (JPEG), Return to" "$(median <<<"${gone[foto]}")" \
  "$(median <<<"${shown[foto]}")" "$(median <<<"${prepared[foto]}")"
printf '%-34s %10s %10s %10s\n' "the photo, first page after start" "$(median <<<"${gone[first]}")" \
  "$(median <<<"${shown[first]}")" "$(median <<<"${prepared[first]}")"
printf '%-34s %10s %10s %10s\n' "A4 PDF page, Return to" "$(median <<<"${gone[strona]}")" \
  "$(median <<<"${shown[strona]}")" "$(median <<<"${prepared[strona]}")"
printf '%-34s %10s %10s\n' "djpeg, same photo" "" "$(median <<<"$djpeg_ms")"
printf '%-34s %10s %10s\n' "pdftoppm -r 150, same page" "" "$(median <<<"$pdftoppm_ms")"
echo "all: photo shown ${shown[foto]}| prepared ${prepared[foto]}| first shown ${shown[first]}| prepared ${prepared[first]}| PDF shown ${shown[strona]}| prepared ${prepared[strona]}"
echo "     djpeg $djpeg_ms| pdftoppm $pdftoppm_ms"
