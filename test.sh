#!/usr/bin/env bash
# The whole check: sets up and builds (when needed), runs the test suite
# through CTest under a virtual X server, then the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (without the package test:
# once is enough), then a bounded run of the fuzz targets (FUZZ_SECONDS each,
# 30 here unless set).
# QS_QUICK=1 stops after the normal suite. Extra arguments go to both ctest
# runs (e.g. -R engine).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
cd "$here"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "${QS_BUILD_DIR:-build}" --output-on-failure -j2 "$@"
if [ -n "${QS_QUICK:-}" ]; then
  exit 0
fi
"$here/scripts/test-sanitized.sh" -LE package "$@"
FUZZ_SECONDS=${FUZZ_SECONDS:-30} "$here/scripts/fuzz.sh"
