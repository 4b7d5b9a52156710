#!/usr/bin/env bash
# Fuzzes every reader a player, a modder or a tester can hand the game, for [minutes] in all (default
# 10), shared among the harnesses of fuzz/. Builds with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ (or $SKELVANE_FUZZ_BUILD_DIR), $SKELVANE_JOBS jobs at once
# (default: one per core). Each harness starts from its corpus (fuzz/corpus/<name>) and the game's
# content; what it finds is written to build-fuzz/findings/<name>/. Copy a finding into
# fuzz/corpus/<name>/ once its fault is fixed: the normal test run replays that folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
minutes="${1:-10}"
# libFuzzer reads a time of 0 as no limit at all.
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [minutes, at least 1]" >&2
  exit 2
fi
bash "$root/scripts/install-deps.sh" clang libclang-rt-14-dev
flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSKELVANE_FUZZ=ON -DSKELVANE_BUILD_TESTS=OFF -DSKELVANE_BUILD_BENCH=OFF -DSKELVANE_BUILD_WINDOW=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" --parallel "${SKELVANE_JOBS:-$(nproc)}"

# The harnesses and their seeds, as fuzz/CMakeLists.txt lists them: "<name> <seed>..." a line.
mapfile -t harnesses <"$build/fuzz/harnesses.txt"
seconds=$(( minutes * 60 / ${#harnesses[@]} ))
found=0
for line in "${harnesses[@]}"; do
  read -r name seeds <<<"$line"
  work="$build/corpus/$name" findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  echo "== $name: $seconds s"
  # -rss_limit_mb: a reader that asks for gigabytes is a fault, as a crash is.
  # shellcheck disable=SC2086
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$work" "$root/fuzz/corpus/$name" $seeds; then
    found=1
  fi
done
if [ "$found" -ne 0 ]; then
  echo "fuzz.sh: faults found; see $build/findings/" >&2
  exit 1
fi
echo "fuzz.sh: nothing found"
