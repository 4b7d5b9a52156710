#!/usr/bin/env bash
# Fresh machine to the game: dependencies, build, then the game in a window. Without a display it
# says so and plays a short headless battle instead, printing its summary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --game
# Only the game: the tests and benchmarks need packages of their own (scripts/test.sh builds them). A
# build folder made before keeps what it was configured with.
if [ -f "$build/CMakeCache.txt" ]; then
  bash "$root/scripts/build.sh"
else
  bash "$root/scripts/build.sh" -DSKELVANE_BUILD_TESTS=OFF -DSKELVANE_BUILD_BENCH=OFF
fi
# The game opens its menus; --mission N or --survival go straight into that battle (README, 'The
# game in a window').
if [ -x "$build/app/window/skelvane" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/app/window/skelvane" "$@"
fi
# Headless there is no one to tap through the menus: a battle is played instead, mission 1 unless the
# arguments pick another.
battle=(--mission 1)
for arg in "$@"; do
  case "$arg" in --mission|--mission=*|--survival) battle=() ;; esac
done
echo "No display here: playing a headless battle with skelvane-sim instead (see README, 'Watching a headless battle')."
exec "$build/app/sim/skelvane-sim" "${battle[@]}" --max-seconds 120 --trace - --json "$@"
