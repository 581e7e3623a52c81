#!/usr/bin/env bash
# Intake of a long --files-from list: 100,000 paths of which 1,000 exist (one
# tiny clip, hard-linked), the rest missing, as a scheduler's chunk of a big
# share may name files already moved away. Measures, in the program's own
# clock, how long the automatic mode takes
# from its start (its start time in /proc) until the first encoder starts
# (QT_MESSAGE_PATTERN's boot time of that debug line), then stops the run. Prints
# the median of RUNS runs as its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build="${QS_BUILD_DIR:-build}"
runs="${RUNS:-5}"
# QS_NO_SETUP=1 uses the program already built there.
[ -n "${QS_NO_SETUP:-}" ] && [ -x "$build/free-quillstone" ] || QS_BUILD_DIR="$build" ./scripts/setup.sh >/dev/null
program="$here/$build/free-quillstone"

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-fileslist-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out" "$work/runtime"
chmod 700 "$work/runtime"
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=64x48:rate=10 -f lavfi -i sine=frequency=440 \
  -t 0.5 -c:v libx264 -preset ultrafast -c:a aac -shortest "$work/clip.mkv"
for i in $(seq -w 0 999); do ln "$work/clip.mkv" "$work/in/clip$i.mkv"; done
# Every hundredth path exists.
awk -v dir="$work/in" 'BEGIN {
  for (i = 0; i < 100000; i++)
    if (i % 100 == 0) printf "%s/clip%03d.mkv\n", dir, i / 100;
    else printf "%s/gone%06d.mkv\n", dir, i;
}' >"$work/list"
[ "$(wc -l <"$work/list")" -eq 100000 ]

export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_LOGGING_RULES="quillstone.engine.debug=true"
export QT_MESSAGE_PATTERN="%{time boot} %{category}: %{message}"
ticks=$(getconf CLK_TCK)

# Seconds from the program's start to its first encoder start.
first_start() {
  local log="$work/log" pid started at="" 
  : >"$log"
  "$program" -a --no-config -q -o "$work/out" --files-from "$work/list" >/dev/null 2>"$log" &
  pid=$!
  # Field 22 of stat: the start, in clock ticks since boot.
  started=$(sed 's/.*) //' "/proc/$pid/stat" | cut -d' ' -f20)
  for _ in $(seq 1 600); do
    at=$(grep -m1 ' quillstone.engine: starting ' "$log" | awk '{ print $1 }' || true)
    [ -n "$at" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$work"/out/*
  if [ -n "$at" ]; then
    awk -v at="$at" -v s="$started" -v t="$ticks" 'BEGIN { printf "%.3f\n", at - s / t }'
  else
    echo nan
  fi
}

values=()
for _ in $(seq 1 "$runs"); do
  v=$(first_start)
  echo "run: first conversion after ${v} s"
  values+=("$v")
done
median=$(printf '%s\n' "${values[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "fileslist: seconds $median (goal <= 2)"
