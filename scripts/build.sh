#!/usr/bin/env bash
# Configures and builds into build/ (or $SKELVANE_BUILD_DIR), $SKELVANE_JOBS jobs at once (default: one
# per core). Extra arguments go to CMake's configure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSKELVANE_WERROR="$werror" "$@"
cmake --build "$build" --parallel "${SKELVANE_JOBS:-$(nproc)}"
