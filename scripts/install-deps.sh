#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and any named as arguments
# (scripts/fuzz.sh names its compiler). Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  nlohmann-json3-dev libfmt-dev libsqlite3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core librsvg2-bin
  xvfb xauth jq
  "$@"
)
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
