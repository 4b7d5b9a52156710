#!/usr/bin/env bash
# Debian's source packages of the C libraries the browser build compiles for wasm32, unpacked (with
# Debian's patches) into the folder given. apt needs deb-src entries for that: when the machine has
# none, they are made from its configured Debian entries, the same mirrors and suites.
set -euo pipefail
dest="$1"
packages=(libsodium sqlite3)
mkdir -p "$dest"
cd "$dest"
have_all=true
for p in "${packages[@]}"; do [ -f "$p.unpacked" ] || have_all=false; done
$have_all && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if ! apt-get source --print-uris "${packages[0]}" >/dev/null 2>&1; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -q '^Types:.*\bdeb\b' "$f" || continue
    sed -E 's/^Types:.*$/Types: deb-src/' "$f" | $SUDO tee "/etc/apt/sources.list.d/skelvane-src-$(basename "$f")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n -E 's/^deb (.*)$/deb-src \1/p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/skelvane-src.list >/dev/null
  fi
  $SUDO apt-get update
fi
for p in "${packages[@]}"; do
  [ -f "$p.unpacked" ] && continue
  rm -rf "$p"
  mkdir -p "$p.download"
  (cd "$p.download" && apt-get source --download-only "$p")
  dpkg-source -x "$(ls "$p.download"/*.dsc)" "$p"
  touch "$p.unpacked"
done
