#!/usr/bin/env bash
# Builds the program without the window (-DQS_GUI=OFF: automatic mode only,
# for servers and containers) into build-nogui (or $QS_NOGUI_BUILD_DIR) and
# checks it: no Qt Widgets, Qt Gui, SDL or thumbnailer library linked, and a
# clip converted without any display.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build_dir=${QS_NOGUI_BUILD_DIR:-build-nogui}
QS_BUILD_DIR="$build_dir" "$here/scripts/setup.sh" -DQS_GUI=OFF -DQS_BENCHMARKS=OFF
exec ctest --test-dir "$build_dir" --output-on-failure "$@"
