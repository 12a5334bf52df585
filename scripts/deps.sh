#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian's packages; quick when all is there.
# Usage: deps.sh [windows]
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev libpng-dev libgtest-dev libbenchmark-dev
          xvfb xauth xdotool xclip x11-utils x11-apps imagemagick openbox xfwm4 mutter dbus libx11-dev libxfixes-dev
          fonts-dejavu-core fonts-liberation2
          xdg-utils clang libclang-rt-14-dev poppler-utils
          qt6-translations-l10n dpkg-dev lintian appstream file)
# "windows": also the cross compiler, GoogleTest's source and Wine for the Windows build of the core.
if [ "${1:-}" = windows ]; then
  packages+=(g++-mingw-w64-x86-64-posix googletest wine64)
fi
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
