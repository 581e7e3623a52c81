#!/usr/bin/env bash
# The folder watcher at rest: a tree of FILES files (default 10,000, small
# non-video files in 100 folders, plus a few tiny clips already converted)
# under `--watch -r`. Once the start-up walk and the clips are done, measures
# the watcher's processor time over SECONDS_IDLE seconds (utime + stime from
# /proc/PID/stat) as a share of one core, then its peak resident memory
# (VmHWM), and prints both as its last line. No peer: nothing else here
# watches folders.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build="${QS_BUILD_DIR:-build}"
files="${FILES:-10000}"
idle="${SECONDS_IDLE:-20}"
# QS_NO_SETUP=1 uses the program already built there.
[ -n "${QS_NO_SETUP:-}" ] && [ -x "$build/free-quillstone" ] || QS_BUILD_DIR="$build" ./scripts/setup.sh >/dev/null
program="$here/$build/free-quillstone"

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-watch-XXXXXX")"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/in" "$work/out" "$work/state" "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
echo "making $files files in 100 folders"
for d in $(seq -w 0 99); do mkdir -p "$work/in/d$d/sub"; done
awk -v dir="$work/in" -v n="$files" 'BEGIN {
  for (i = 0; i < n; i++) printf "%s/d%02d/sub/note%06d.txt\n", dir, i % 100, i;
}' | while read -r f; do : >"$f"; done
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=64x48:rate=10 -f lavfi -i sine=frequency=440 \
  -t 1 -c:v mpeg4 -c:a mp2 -shortest "$work/clip.mkv"
for i in 1 2 3; do cp "$work/clip.mkv" "$work/in/d0$i/clip$i.mkv"; done

export XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
"$program" --watch -r --no-config -f wav -o "$work/out" --settle 1 "$work/in" >"$work/log" 2>&1 &
pid=$!
# Wait for the clips: the start-up walk and their conversions are over.
for _ in $(seq 1 600); do
  [ "$(grep -c '^Done: ' "$work/log" || true)" -ge 3 ] && break
  kill -0 "$pid" || { cat "$work/log" >&2; exit 1; }
  sleep 0.2
done
[ "$(grep -c '^Done: ' "$work/log" || true)" -ge 3 ] || { cat "$work/log" >&2; exit 1; }
sleep 2

ticks=$(getconf CLK_TCK)
cpu() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
before=$(cpu)
start=$(date +%s.%N)
sleep "$idle"
after=$(cpu)
end=$(date +%s.%N)
rss=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
percent=$(awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$start" -v e="$end" \
  'BEGIN { printf "%.3f", (b - a) / t / (e - s) * 100 }')
echo "watched files: $files (+3 clips), idle: ${idle} s, cpu ticks: $((after - before))"
echo "watch: idle cpu $percent % (goal < 0.5), max rss $rss MB (goal < 50)"
