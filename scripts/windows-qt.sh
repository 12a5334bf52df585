#!/usr/bin/env bash
# Builds, for 64-bit Windows, the libraries the program links against: a static Qt 6 (Core, Gui,
# Widgets, PrintSupport, Test, the windows and offscreen platforms) from Debian's own qt6-base
# source, and libpng, libjpeg-turbo and libwebp from Debian's source packages, all with Debian's
# MinGW-w64 (posix threads) into one cache folder outside the tree. A part whose stamp (source
# version, compiler version, configure line) matches what is there is kept as it is.
# Usage: windows-qt.sh            build what is missing or stale, print the cache folder
#        windows-qt.sh --print    only print the cache folder
# Environment: PASTELUNDIA_WINDOWS_CACHE (the folder), PASTELUNDIA_WINDOWS_JOBS (parallel jobs; the processors there are).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${PASTELUNDIA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pastelundia/windows}
[ "${1:-}" = --print ] && { echo "$cache"; exit 0; }
jobs=${PASTELUNDIA_WINDOWS_JOBS:-$(nproc)}

# The versions are pinned: a new Debian upload changes the stamp, so it is a new build, never a surprise.
qt_version=6.4.2+dfsg-10
png_version=1.6.39-2+deb12u6
jpeg_version=1:2.1.5-2
webp_version=1.2.4-0.2+deb12u1

bash "$here/scripts/deps.sh" windows
host=x86_64-w64-mingw32
cc=$host-gcc-posix cxx=$host-g++-posix
mingw=$($cxx -dumpfullversion)-$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
mkdir -p "$cache/src" "$cache/log"
log() { echo "windows-qt: $*" >&2; }

# The toolchain every part is built with and the program is configured with. No -static here:
# static libraries need none, and the program adds it itself (cmake/mingw-w64.cmake).
cat >"$cache/toolchain.cmake.new" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$host $cache/usr $cache/qt)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
cmp -s "$cache/toolchain.cmake.new" "$cache/toolchain.cmake" 2>/dev/null \
  && rm "$cache/toolchain.cmake.new" || mv "$cache/toolchain.cmake.new" "$cache/toolchain.cmake"

# Debian's source packages are fetched through apt with a configuration of our own in the cache:
# deb-src entries made from the system's binary ones, and their index kept there too, so that the
# system's sources are never changed.
apt_src=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$cache/apt/sources.list.d"
         -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt/cache"
         -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root)
sources_ready() {
  apt-cache "${apt_src[@]}" showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'
}
ensure_sources() {
  sources_ready && return 0
  local list=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] || { echo "windows-qt: no $list to take the source entries from" >&2; exit 1; }
  log "fetching the source index into $cache/apt"
  mkdir -p "$cache/apt/sources.list.d" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
  sed 's/^Types: deb$/Types: deb-src/' "$list" >"$cache/apt/sources.list.d/debian-src.sources"
  apt-get "${apt_src[@]}" update -qq
}

# Unpacks a Debian source package once into $cache/src/NAME-VERSION; prints the folder.
fetch() {
  local name=$1 version=$2 dir
  dir=$cache/src/$name-${version//:/_}
  if [ ! -f "$dir/.unpacked" ]; then
    ensure_sources
    rm -rf "$dir" "$cache/src/dl-$name"; mkdir -p "$cache/src/dl-$name"
    # apt checks the files against the archive's signed index; the .dsc's own signature would need
    # Debian's keyring.
    (cd "$cache/src/dl-$name" && apt-get "${apt_src[@]}" source --download-only -qq "$name=$version" >&2 &&
      dpkg-source --no-check -x ./*.dsc "$dir" >&2)
    rm -rf "$cache/src/dl-$name"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# Runs a part's build when its stamp differs from the one kept beside its output.
# part NAME STAMP-TEXT FUNCTION
part() {
  local name=$1 stamp=$2 build=$3 file=$cache/$1.stamp
  if [ -f "$file" ] && [ "$(cat "$file")" = "$stamp" ]; then
    log "$name: kept ($(head -1 "$file"))"; return 0
  fi
  log "$name: building (log in $cache/log/$name.log)"
  rm -f "$file"
  local start=$SECONDS
  if ! "$build" >"$cache/log/$name.log" 2>&1; then
    tail -40 "$cache/log/$name.log" >&2; log "$name: failed"; exit 1
  fi
  printf '%s\n' "$stamp" >"$file"
  log "$name: built in $((SECONDS - start)) s"
}

cmake_lib() { # source-folder build-name cmake-args...
  local src=$1 b=$cache/build/$2; shift 2
  rm -rf "$b"
  cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$cache/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/usr" -DBUILD_SHARED_LIBS=OFF "$@"
  nice cmake --build "$b" -j"$jobs"
  cmake --install "$b"
  rm -rf "$b"
}

# libpng with Debian's zlib for MinGW (libz-mingw-w64-dev), linked in statically.
png_args=(-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
          -DZLIB_INCLUDE_DIR=/usr/$host/include -DZLIB_LIBRARY=/usr/$host/lib/libz.a)
build_png() { cmake_lib "$(fetch libpng1.6 "$png_version")" png "${png_args[@]}"; }
jpeg_args=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DREQUIRE_SIMD=OFF)
build_jpeg() { cmake_lib "$(fetch libjpeg-turbo "$jpeg_version")" jpeg "${jpeg_args[@]}"; }
webp_args=(-DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF
           -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF
           -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF)
build_webp() { cmake_lib "$(fetch libwebp "$webp_version")" webp "${webp_args[@]}"; }

# Qt: static, so the program is one executable with one C++ runtime in it. Debian's trimmed source
# has no src/3rdparty/wintab (hence no tablet events); Direct2D stays, as the platform plugin's
# link needs it.
qt_args=(-release -static -static-runtime -prefix "$cache/qt" -qt-host-path /usr
         -xplatform win32-g++ -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
         -no-zstd -no-sql-sqlite -no-feature-sql -no-feature-network -no-feature-xml
         -no-feature-tabletevent -no-feature-concurrent
         -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
         -- -DCMAKE_TOOLCHAIN_FILE="$cache/toolchain.cmake"
         -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
build_qt() {
  local src b=$cache/build/qt
  src=$(fetch qt6-base "$qt_version")
  rm -rf "$b" "$cache/qt"; mkdir -p "$b"
  local start=$SECONDS
  (cd "$b" && "$src/configure" "${qt_args[@]}")
  echo "configure: $((SECONDS - start)) s"
  start=$SECONDS
  nice cmake --build "$b" --parallel "$jobs"
  echo "build: $((SECONDS - start)) s"
  cmake --install "$b"
  rm -rf "$b"
}

hash_of() { printf '%s\n' "$@" | sha256sum | cut -c1-16; }
tc=$(sha256sum "$cache/toolchain.cmake" | cut -c1-16)
part png "libpng1.6 $png_version; mingw $mingw; $(hash_of "$tc" "${png_args[@]}")" build_png
part jpeg "libjpeg-turbo $jpeg_version; mingw $mingw; $(hash_of "$tc" "${jpeg_args[@]}")" build_jpeg
part webp "libwebp $webp_version; mingw $mingw; $(hash_of "$tc" "${webp_args[@]}")" build_webp
part qt "qt6-base $qt_version; mingw $mingw; $(hash_of "$tc" "${qt_args[@]}")" build_qt
echo "$cache"
