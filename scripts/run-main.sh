#!/bin/bash
# Sets up, builds and runs the main program: in a window when a display is
# present, else headless through a tour of its screens, their text printed and
# their pictures saved in ./snapshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Release, as scripts/run-tests.sh builds build/, so neither undoes the other.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
if [ -x build/apps/tez5 ]; then
  exec build/apps/tez5 --snapshots snapshots "$@"
fi
exec build/apps/pcdemo --snapshots snapshots "$@"
