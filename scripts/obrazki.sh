#!/usr/bin/env bash
# Renders the colouring pages from their drawings in resources/Obrazki/zrodla (run once after editing one;
# the pictures are committed). ImageMagick's own SVG renderer, then a threshold to pure black and white.
# Usage: scripts/obrazki.sh [name ...]   (default: every drawing)
# Drawing note: this renderer strokes a path of one open curve as if it were closed; such lines end with
# a bare moveto ("... M x y"), which leaves them open and changes nothing in other renderers.
set -euo pipefail
cd "$(dirname "$0")/.."
zrodla=resources/Obrazki/zrodla
cel=resources/Obrazki

# Two pages shipped as BMP (24-bit), so that the shipped pages show both formats; the rest as PNG
# (8-bit RGB).
bmp=" Dom Zamek "

command -v convert >/dev/null || { echo "ImageMagick is missing: bash scripts/deps.sh" >&2; exit 1; }
wszystkie=0
if [ $# -eq 0 ]; then
  wszystkie=1
  set -- $(cd "$zrodla" && ls *.svg | sed 's/\.svg$//')
fi

for nazwa in "$@"; do
  svg="$zrodla/$nazwa.svg"
  [ -f "$svg" ] || { echo "No drawing $svg" >&2; exit 1; }
  if [[ "$bmp" == *" $nazwa "* ]]; then
    wyjscie="BMP3:$cel/$nazwa.bmp"; plik="$cel/$nazwa.bmp"
  else
    wyjscie="PNG24:$cel/$nazwa.png"; plik="$cel/$nazwa.png"
  fi
  rm -f "$cel/$nazwa.bmp" "$cel/$nazwa.png"
  # White behind everything (the renderer starts from transparent black), no alpha, then every pixel
  # to black or white. Where two strokes meet at a narrow angle the threshold can leave specks of a few
  # white pixels: too small to colour, they are merged into the outline. No metadata, so that a picture
  # renders to the same bytes every time.
  convert -background white "msvg:$svg" -alpha remove -alpha off -colorspace sRGB -threshold 50% \
          -define connected-components:area-threshold=30 -define connected-components:mean-color=true \
          -connected-components 4 -threshold 50% \
          -type TrueColor -strip -define png:exclude-chunks=date,time "$wyjscie"
  # Only pure black and pure white may remain.
  kolory=$(convert "$plik" -format %c histogram:info:- | sed -E 's/^ *[0-9]+: //' | awk '{print $1}' | sort | tr '\n' ' ')
  if [ "$kolory" != "(0,0,0) (255,255,255) " ]; then
    echo "$plik: colours other than black and white: $kolory" >&2; exit 1
  fi
  echo "$plik: $(identify -format '%wx%h %[type] %[channels]' "$plik")"
done

# The overview of every page, shown in the documentation.
if [ $wszystkie -eq 1 ]; then
  (cd "$cel" && montage -label '%f' $(ls *.png *.bmp | sort) -tile 4x -geometry 320x240+8+8 -background white \
     -font DejaVu-Sans -pointsize 15 -bordercolor '#999999' -border 1 -depth 8 -strip ../../docs/obrazki.png)
  echo "docs/obrazki.png"
fi
