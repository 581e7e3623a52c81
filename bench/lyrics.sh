#!/usr/bin/env bash
# Lyrics benchmark: videos whose subtitle track holds 40k, 150k and 600k
# cues (10 s of sound each, the cues 10 ms apart), converted to FLAC with
# --lyrics by the program's automatic mode. The time should grow with the
# track's size, not faster: prints each size's median time and, as the last
# line, the time per cue at 600k over the time per cue at 40k (below 1 when
# the fixed start-up cost is all that differs).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QS_BUILD_DIR:-$here/build}"
runs="${RUNS:-3}"
sizes=(${SIZES:-40000 150000 600000})

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
# Installs what is missing (packages, bc) and builds.
QS_BUILD_DIR="$build" "$here/scripts/setup.sh" >/dev/null
prog="$build/free-quillstone"
ffmpeg_bin="$(command -v ffmpeg)"

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-lyrics-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out" "$work/config/Velmora" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/config/Velmora/brantik.conf" <<CONF
[Settings]
output=$work/out
askoverwrite=0
checkupdates=0
openfolder=0
samefolder=0
CONF

# <cues> <file.srt>: one short line per cue, 10 ms apart.
make_srt() {
  awk -v n="$1" 'function t(ms) { return sprintf("%02d:%02d:%02d,%03d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000) }
    BEGIN { for (i = 0; i < n; i++) printf "%d\n%s --> %s\nline %d of the lyrics\n\n", i + 1, t(i * 10), t(i * 10 + 9), i }' >"$2"
}

for n in "${sizes[@]}"; do
  clip="$build/bench-lyrics-$n.mkv"
  if [ ! -s "$clip" ]; then
    echo "generating a video with $n cues..." >&2
    make_srt "$n" "$work/cues.srt"
    "$ffmpeg_bin" -nostdin -y -v error -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=10" \
      -i "$work/cues.srt" -map 0:a -map 1:s -c:a pcm_s16le -c:s srt "$clip"
  fi
done

run_prog() { # <clip>
  rm -rf "${work:?}/out"/*
  XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen "$prog" -a --lyrics -f flac "$1" >/dev/null 2>&1
}

now() { date +%s.%N; }
timed() { local t0 t1; t0=$(now); "$@"; t1=$(now); echo "$t1 - $t0" | bc -l; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

declare -A seconds
for n in "${sizes[@]}"; do
  times=()
  for _ in $(seq 1 "$runs"); do
    times+=("$(timed run_prog "$build/bench-lyrics-$n.mkv")")
  done
  seconds[$n]=$(median "${times[@]}")
  lines=$(grep -c . "$work/out/bench-lyrics-$n.lrc" || true)
  printf '%s cues: %.2f s (.lrc lines: %s)\n' "$n" "${seconds[$n]}" "$lines"
done
first=${sizes[0]}
last=${sizes[${#sizes[@]} - 1]}
ratio=$(echo "(${seconds[$last]} / $last) / (${seconds[$first]} / $first)" | bc -l)
printf 'lyrics: ratio %.2f (goal <= 1.5)\n' "$ratio"
