#!/bin/bash
# Sets up, builds and runs the main program: in a window when a display is
# present, else headless through a tour of its screens.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Release, as scripts/run-tests.sh builds build/, so neither undoes the other.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
if [ -x build/apps/tez5 ]; then
  exec build/apps/tez5 "$@"
fi
exec build/apps/pcdemo "$@"
