#!/usr/bin/env bash
# Fresh machine to the game: dependencies, build, then the game in a window. Without a display it
# says so and plays a short headless battle instead, printing its summary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
# Until the waves come, the battle's invaders are released by a script (README, 'The game in a window').
battle=(--survival --input "$root/scripts/watch-battle.jsonl")
if [ -x "$build/app/window/skelvane" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/app/window/skelvane" "${battle[@]}" "$@"
fi
echo "No display here: playing a headless battle with skelvane-sim instead (see README, 'Watching a headless battle')."
exec "$build/app/sim/skelvane-sim" "${battle[@]}" --max-seconds 120 --trace - --json "$@"
