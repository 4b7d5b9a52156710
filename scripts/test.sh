#!/usr/bin/env bash
# Fresh machine to a full test run: dependencies, build, every test; then the browser build and its
# tests (the simulator for Node against the native one, the page in Chromium).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
web="${SKELVANE_WEB_BUILD_DIR:-$root/build-web}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
SKELVANE_BUILD_DIR="$build" bash "$root/scripts/build-web.sh"
(cd "$web" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
