#!/bin/bash
# Configures and builds into build/ (or the folder given), with extra CMake
# options after it (a later -DCMAKE_BUILD_TYPE=... overrides RelWithDebInfo).
# Warnings are errors here, as for every developer and CI build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLABSUITE_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
