#!/usr/bin/env bash
# Sets up and builds (when needed), then runs the whole test suite through
# CTest under a virtual X server. Extra arguments go to ctest (e.g. -R engine).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
cd "$here"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "${QS_BUILD_DIR:-build}" --output-on-failure -j2 "$@"
