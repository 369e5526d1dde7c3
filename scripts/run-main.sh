#!/bin/bash
# Sets up, builds and runs the main program: in a window when a display is
# present, else headless through a tour of its screens.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/apps/tez5 ]; then
  exec build/apps/tez5 "$@"
fi
exec build/apps/pcdemo "$@"
