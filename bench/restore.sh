#!/usr/bin/env bash
# Restore benchmark: reading a saved list of 10,000 rows back into the list
# at start (file, decode, a check that each video still exists, one insertion
# into the model; thumbnails come afterwards), median of five runs.
# Last line: "restore: <ms> ms (goal <= 1000)"; exits 1 over the goal.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
BUILD_DIR=${QS_BUILD_DIR:-build}
ROWS=${ROWS:-10000}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here}

QS_BUILD_DIR="$BUILD_DIR" ./scripts/setup.sh >/dev/null
cmake --build "$BUILD_DIR" --target qs_bench_restore >/dev/null
bench="$BUILD_DIR/bench/qs_bench_restore"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
line=$("$bench" "$tmp" "$ROWS")
echo "$line"
ms=$(echo "$line" | sed -E 's/.*: ([0-9.]+) ms$/\1/')
echo "restore: $ms ms (goal <= 1000)"
awk -v ms="$ms" 'BEGIN { exit (ms <= 1000) ? 0 : 1 }'
