#!/usr/bin/env bash
# The page as a phone meets it, in headless Chromium. Its first load: the compressed size of
# everything it downloads (gzip -9, as scripts/serve-web.sh sends it) and the time from opening the
# page to its first drawn frame, best of a few loads. Then a running battle: frames a second at
# device scale 1 and 3, and game time against real time over a minute. Builds the page first if it
# is not there. Arguments go to both (--loads N; --warmup S, --seconds S).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="${SKELVANE_WEB_BUILD_DIR:-$root/build-web}"
[ -f "$web/app/web/index.html" ] || bash "$root/scripts/build-web.sh"
bash "$root/scripts/web/test-driver.sh" "$web/test-driver"
export SKELVANE_SOURCE_DIR="$root" SKELVANE_PAGE_DIR="$web/app/web" SKELVANE_TEST_DRIVER="$web/test-driver/node_modules"
node "$root/bench/web/first_load.mjs" "$@"
node "$root/bench/web/battle_rate.mjs" "$@"
