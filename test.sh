#!/usr/bin/env bash
# The test suite. Sets up and builds (when needed), then runs the normal
# suite through CTest under a virtual X server: quick, for every change.
#
#   ./test.sh            the normal suite (no package test)
#   ./test.sh --full     the normal suite with the package test, then the
#                        build without the window and its check, the same
#                        suite built with AddressSanitizer and
#                        UndefinedBehaviorSanitizer, and a bounded run of the
#                        fuzz targets (FUZZ_SECONDS each, 30 unless set).
#                        CI runs this one.
#
# Other arguments go to the ctest runs (e.g. -R engine). Every test has one
# or more labels (tests/CMakeLists.txt): unit, program (runs the program as a
# child), window and package; `-L <label>` picks them, `-LE <label>` leaves
# them out:
#
#   ./test.sh -L unit    the quick loop while changing code
#   ./test.sh -LE window everything that needs no window
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
full=
args=()
for a in "$@"; do
  case "$a" in
    --full) full=1 ;;
    *) args+=("$a") ;;
  esac
done
"$here/scripts/setup.sh"
cd "$here"
# Three at once on two cores: many tests wait on a player's clock, a settle
# time or a child process more than they compute.
ctest_x11() {
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest "$@"
}
if [ -z "$full" ]; then
  ctest_x11 --test-dir "${QS_BUILD_DIR:-build}" --output-on-failure -j3 -LE package "${args[@]}"
  exit 0
fi
ctest_x11 --test-dir "${QS_BUILD_DIR:-build}" --output-on-failure -j3 "${args[@]}"
"$here/scripts/test-nogui.sh"
"$here/scripts/test-sanitized.sh" -LE package "${args[@]}"
FUZZ_SECONDS=${FUZZ_SECONDS:-30} "$here/scripts/fuzz.sh"
