#!/usr/bin/env bash
# Memory benchmark: takes ROWS files (default 10,000) into the conversion
# list through the real intake (probe, thumbnail, record per file), then
# prints the resident memory each row adds and the time to paint one full
# 1280x1024 screen. The files are hard links to 20 different 640x360 clips,
# so every row is a real file with a real thumbnail.
# Last line: "memory: <KB> KB per row (goal <= 15)".
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
BUILD_DIR=${QS_BUILD_DIR:-build}
ROWS=${ROWS:-10000}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here}

QS_BUILD_DIR="$BUILD_DIR" ./scripts/setup.sh >/dev/null
cmake --build "$BUILD_DIR" --target qs_bench_memory >/dev/null
bench="$BUILD_DIR/bench/qs_bench_memory"

# shellcheck source=bench/clips.sh
source bench/clips.sh
corpus="$BUILD_DIR/bench-corpus/memory"
mkdir -p "$corpus/clips"
clips=()
for i in $(seq -w 1 20); do
  f="$corpus/clips/clip$i.mkv"
  # 2-second clips, 640x360, each in other colours.
  make_clip "$f" 640x360 2 $((200 + 10#$i * 20)) 44100 veryfast -vf "hue=h=$((10#$i * 17))"
  clips+=("$f")
done

# ROWS names in a few folders, each a hard link to one of the clips.
rows="$corpus/rows"
if [ "$(find "$rows" -name '*.mkv' 2>/dev/null | wc -l)" -ne "$ROWS" ]; then
  rm -rf "$rows"
  for ((n = 0; n < ROWS; n++)); do
    d="$rows/$((n / 1000))"
    [ $((n % 1000)) -eq 0 ] && mkdir -p "$d"
    ln "${clips[$((n % 20))]}" "$d/video $n.mkv"
  done
fi
mapfile -t files < <(find "$rows" -name '*.mkv' | sort -V)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

QT_QPA_PLATFORM=offscreen "$bench" 1280 1024 "${files[@]}" | tee "$tmp/out"
tail -n 1 "$tmp/out" | grep -q '^memory: '
