#!/usr/bin/env bash
# Fresh machine to the game in the browser, in build-web/ (or $SKELVANE_WEB_BUILD_DIR): Debian's
# Emscripten; libsodium and SQLite compiled for wasm32 from Debian's source packages; the header-only
# libraries copied from Debian's own packages into a prefix the cross build searches; the fonts cut
# down to the glyphs the game draws. Then the page (app/web) and the simulator for Node. Nothing
# comes from anywhere but Debian. Extra arguments go to CMake's configure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_WEB_BUILD_DIR:-$root/build-web}"
jobs="${SKELVANE_JOBS:-$(nproc)}"
bash "$root/scripts/install-deps.sh"
deps="$build/deps"
mkdir -p "$deps"
# Emscripten's JavaScript tools load their modules from Debian's Node packages.
export NODE_PATH=/usr/share/nodejs
bash "$root/scripts/web/debian-sources.sh" "$deps/src"
bash "$root/scripts/web/wasm-libraries.sh" "$deps/src" "$deps/prefix" "$jobs"
bash "$root/scripts/web/subset-fonts.sh" "$deps/fonts"
bash "$root/scripts/web/test-driver.sh" "$build/test-driver"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# -O2: -O3 makes a larger module for no speed the game can see; -Oz is a quarter the speed.
# stb is found on the compiler's default path natively; here it is in the prefix.
# PKG_CONFIG_LIBDIR replaces the host's search path, so the host's libsodium is never picked up.
# The page's file system holds the cut-down fonts at the paths the native build reads them from.
# The browser tests compare the simulator for Node with the native one, when it has been built.
PKG_CONFIG_LIBDIR="$deps/prefix/lib/pkgconfig" emcmake cmake -S "$root" -B "$build" \
  -DCMAKE_BUILD_TYPE=Release -DSKELVANE_WERROR="$werror" \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="-isystem $deps/prefix/include" \
  -DSKELVANE_BUILD_TESTS=OFF -DSKELVANE_BUILD_BENCH=OFF -DSKELVANE_BUILD_WINDOW=OFF \
  -DCMAKE_FIND_ROOT_PATH="$deps/prefix" -DCMAKE_PREFIX_PATH="$deps/prefix" \
  -DSKELVANE_WEB_FONT_DIR="$deps/fonts" \
  -DSKELVANE_NATIVE_SIM="${SKELVANE_BUILD_DIR:-$root/build}/app/sim/skelvane-sim" \
  -DSKELVANE_FONT_REGULAR=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  -DSKELVANE_FONT_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" "$@"
cmake --build "$build" --parallel "$jobs"
echo "The page is in $build/app/web; serve it with scripts/serve-web.sh"
