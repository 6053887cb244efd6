#!/usr/bin/env bash
# Builds everything twice (plain and with sanitizers) and runs the whole test suite on both: each test alone
# (ctest), then each test program whole, its tests shuffled (tools/test_programs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for variant in plain asan; do
  dir=build/$variant
  flags=()
  [ "$variant" = asan ] && flags=(-DVM_SANITIZE=ON)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
  bash tools/test_programs.sh "$dir"
done
