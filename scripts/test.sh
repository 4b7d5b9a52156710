#!/usr/bin/env bash
# Fresh machine to a full test run: dependencies, build, every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
