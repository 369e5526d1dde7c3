#!/bin/bash
# Sets up, builds and runs the whole test suite: a Release build, as packagers
# configure it, then an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 300

scripts/build.sh build-asan -DLABSUITE_SANITIZE=ON -DLABSUITE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure --timeout 600
echo "All tests passed."
