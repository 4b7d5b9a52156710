#!/usr/bin/env bash
# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitized/ (or
# $SKELVANE_SANITIZED_BUILD_DIR), $SKELVANE_JOBS jobs at once (default: one per core). Not part of CI:
# it takes several times as long as the normal run.
# The window's tests (those of tests_window) run without leak checking: Mesa, SDL and D-Bus keep
# allocations of their own to the end of the process, which the leak checker cannot tell from ours.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_SANITIZED_BUILD_DIR:-$root/build-sanitized}"
bash "$root/scripts/install-deps.sh"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELVANE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" --parallel "${SKELVANE_JOBS:-$(nproc)}"
cd "$build"
ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --parallel "${SKELVANE_JOBS:-$(nproc)}" --timeout 900 -LE '^tests_window$'
ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --parallel "${SKELVANE_JOBS:-$(nproc)}" --timeout 900 -L '^tests_window$'
