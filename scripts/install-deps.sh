#!/usr/bin/env bash
# Installs the Debian packages the project needs, and any named as arguments (scripts/fuzz.sh names
# its compiler). Safe to run again.
#   install-deps.sh           everything: the build, the game, the tests and benchmarks, the browser
#                             build and its tests
#   install-deps.sh --game    only what building and running the game needs (scripts/play.sh)
set -euo pipefail
# Building the game and running it, in a window or headless.
game=(
  build-essential cmake pkg-config
  nlohmann-json3-dev libfmt-dev libsqlite3-dev libsodium-dev
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core librsvg2-bin
)
# The tests, the benchmarks and the balance script; the window's tests under a virtual display.
checks=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth jq)
# The browser build (scripts/build-web.sh) and its tests in Chromium.
browser=(emscripten tcl dpkg-dev fonttools chromium)
packages=("${game[@]}")
if [ "${1:-}" = "--game" ]; then
  shift
else
  packages+=("${checks[@]}" "${browser[@]}")
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
