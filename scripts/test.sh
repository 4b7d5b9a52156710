#!/usr/bin/env bash
# Fresh machine to a full test run: dependencies, build, every test; then the browser build and its
# tests (the simulator for Node against the native one, the page in Chromium). $SKELVANE_JOBS jobs at
# once (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
web="${SKELVANE_WEB_BUILD_DIR:-$root/build-web}"
bash "$root/scripts/install-deps.sh"
# With the tests and benchmarks, also in a build folder scripts/play.sh made without them.
bash "$root/scripts/build.sh" -DSKELVANE_BUILD_TESTS=ON -DSKELVANE_BUILD_BENCH=ON
(cd "$build" && ctest --output-on-failure --parallel "${SKELVANE_JOBS:-$(nproc)}" --timeout 600)
SKELVANE_BUILD_DIR="$build" bash "$root/scripts/build-web.sh"
(cd "$web" && ctest --output-on-failure --parallel "${SKELVANE_JOBS:-$(nproc)}" --timeout 600)
