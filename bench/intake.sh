#!/usr/bin/env bash
# Intake benchmark: taking 20 videos into the list in process (probe and
# thumbnail per file) against the command-line peers run per file
# (ffprobe, then ffmpegthumbnailer), on the same files, alternating runs.
# Also prints the time to paint one full screen of a 10,000-row list.
# Last line: "intake: ratio <median> (goal <= 0.5)".
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
BUILD_DIR=${QS_BUILD_DIR:-build}
RUNS=${RUNS:-5}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here}

QS_BUILD_DIR="$BUILD_DIR" ./scripts/setup.sh >/dev/null
cmake --build "$BUILD_DIR" --target qs_bench_intake >/dev/null
bench="$BUILD_DIR/bench/qs_bench_intake"

# shellcheck source=bench/clips.sh
source bench/clips.sh
corpus="$BUILD_DIR/bench-corpus/intake"
mkdir -p "$corpus"
files=()
for i in $(seq -w 1 20); do
  f="$corpus/clip$i.mkv"
  # 10-second clips, 640x360, each a little different.
  make_clip "$f" 640x360 10 $((200 + 10#$i * 20)) 44100 veryfast -vf "hue=h=$((10#$i * 17))"
  files+=("$f")
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

now() { date +%s%N; }

ours() {
  "$bench" intake "${files[@]}" >/dev/null
}

peers() {
  for f in "${files[@]}"; do
    ffprobe -v error -show_format -show_streams "$f" >/dev/null
    ffmpegthumbnailer -i "$f" -o "$tmp/thumb.png" -s 120 -t 10% -f >/dev/null 2>&1
  done
}

# Warm the page cache and both programs once.
ours; peers

ratios=()
for r in $(seq 1 "$RUNS"); do
  if [ $((r % 2)) -eq 1 ]; then
    t0=$(now); ours; t1=$(now); peers; t2=$(now)
    a=$((t1 - t0)); b=$((t2 - t1))
  else
    t0=$(now); peers; t1=$(now); ours; t2=$(now)
    b=$((t1 - t0)); a=$((t2 - t1))
  fi
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')
  printf 'run %d: in process %.0f ms, peers %.0f ms, ratio %s\n' "$r" \
    "$(awk -v a="$a" 'BEGIN{print a/1e6}')" "$(awk -v b="$b" 'BEGIN{print b/1e6}')" "$ratio"
  ratios+=("$ratio")
done

QT_QPA_PLATFORM=offscreen "$bench" paint 10000 1280 1024

median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "intake: ratio $median (goal <= 0.5)"
