#!/usr/bin/env bash
# The page's first load, as a phone meets it: the compressed size of everything it downloads (gzip
# -9, as scripts/serve-web.sh sends it) and the time from opening the page to its first drawn frame
# in headless Chromium, best of a few loads. Builds the page first if it is not there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="${SKELVANE_WEB_BUILD_DIR:-$root/build-web}"
[ -f "$web/app/web/index.html" ] || bash "$root/scripts/build-web.sh"
bash "$root/scripts/web/test-driver.sh" "$web/test-driver"
SKELVANE_SOURCE_DIR="$root" SKELVANE_PAGE_DIR="$web/app/web" SKELVANE_TEST_DRIVER="$web/test-driver/node_modules" \
  node "$root/bench/web/first_load.mjs" "$@"
