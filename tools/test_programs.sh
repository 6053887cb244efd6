#!/usr/bin/env bash
# Runs every test program of a build whole, as one process, its tests in a shuffled order twice over, several
# programs at once, each in its own build folder as ctest runs it. ctest runs each test in a process of its own
# and cannot see a test that depends on what ran before it in the process, or that leaves the process changed.
#   bash tools/test_programs.sh build/plain [order]
# The order number (1 to 99999) chooses the shuffled order; without one, each run takes another. A failure names
# the program and the order number: run that program so in its folder to see it again. VM_TEST_JOBS sets how many
# run at once.
set -euo pipefail
dir=$1
order=${2:-$((RANDOM % 99999 + 1))}
jobs=${VM_TEST_JOBS:-$(nproc)}
failed=$(mktemp)
trap 'rm -f "$failed"' EXIT

run_whole() {
  local program=$1 output options=(--gtest_shuffle --gtest_repeat=2 --gtest_random_seed="$order" --gtest_brief=1)
  if ! output=$(cd "$(dirname "$program")" && timeout 900 "./$(basename "$program")" "${options[@]}" 2>&1); then
    printf '%s\n' "$output" "FAILED run whole: (cd $(dirname "$program") && ./$(basename "$program") ${options[*]})"
    echo "$program" >>"$failed"
  fi
}
export -f run_whole
export order failed

echo "Each test program run whole, shuffled in order number $order"
# The build lists its test programs in test_programs.txt (tests/CMakeLists.txt).
xargs -a "$dir/tests/test_programs.txt" -P "$jobs" -I{} bash -c 'run_whole "$1"' _ {}
if [ -s "$failed" ]; then
  echo "Test programs that failed run whole with --gtest_random_seed=$order:"
  sort "$failed"
  exit 1
fi
