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
# Until the menus come, the game starts straight into a battle: mission 1 unless the arguments pick
# another (--mission N, --survival; README, 'The game in a window').
battle=(--mission 1)
for arg in "$@"; do
  case "$arg" in --mission|--mission=*|--survival) battle=() ;; esac
done
if [ -x "$build/app/window/skelvane" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/app/window/skelvane" "${battle[@]}" "$@"
fi
echo "No display here: playing a headless battle with skelvane-sim instead (see README, 'Watching a headless battle')."
exec "$build/app/sim/skelvane-sim" "${battle[@]}" --max-seconds 120 --trace - --json "$@"
