#!/usr/bin/env bash
# Installs from Debian's packages what a task needs; quick when all is there.
# Usage: deps.sh [run|package|test|windows]
#   run      building the program and running it (scripts/run.sh)
#   package  also building the Debian package with dpkg-buildpackage
#   test     (the default) also everything the tests use: X servers, window managers, checkers
#   windows  also the cross compiler, GoogleTest's source and Wine for the Windows build, and what
#            scripts/windows-qt.sh needs to build Qt and the image libraries for it from Debian's source,
#            and makensis for its installer
set -euo pipefail
what=${1:-test}
# Building: compiler, CMake, Qt, libpng, libxcb (with MIT-SHM), libjpeg-turbo and libwebp for pages from outside,
# poppler's Qt 6 interface for the PDF helper. Running: the fonts the program's faces map to,
# Qt's translations of its dialogs, xdg-open for the help documents.
run=(cmake ninja-build g++ qt6-base-dev libxcb1-dev libxcb-shm0-dev libpng-dev
     libjpeg62-turbo-dev libwebp-dev libpoppler-qt6-dev pkgconf
     fonts-dejavu-core fonts-liberation2 qt6-translations-l10n xdg-utils)
# dpkg-buildpackage refuses to start without build-essential, whatever the package needs.
package=(build-essential debhelper dpkg-dev)
test=(libgtest-dev libbenchmark-dev libjpeg62-turbo-dev libx11-dev libxfixes-dev libxdamage-dev
      xvfb xauth xdotool xclip x11-utils x11-apps imagemagick openbox xfwm4 mutter gnome-shell dbus
      clang libclang-rt-14-dev poppler-utils libjpeg-turbo-progs webp libglib2.0-bin qpdf
      lintian devscripts desktop-file-utils appstream file man-db binutils)
# zlib for MinGW under the Windows libpng; nasm for libjpeg-turbo's SIMD code; dpkg-dev unpacks the sources.
windows=(g++-mingw-w64-x86-64-posix googletest wine64 libz-mingw-w64-dev nasm dpkg-dev nsis)
case "$what" in
  run) packages=("${run[@]}") ;;
  package) packages=("${run[@]}" "${package[@]}") ;;
  test) packages=("${run[@]}" "${package[@]}" "${test[@]}") ;;
  windows) packages=("${run[@]}" "${package[@]}" "${test[@]}" "${windows[@]}") ;;
  *) echo "usage: $0 [run|package|test|windows]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
