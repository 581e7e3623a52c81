#!/usr/bin/env bash
# Batch benchmark: 20 generated 10 s videos converted to MP3 by the program's
# automatic mode, against a plain shell loop running ffmpeg with the same
# arguments one file after the other. Runs alternate; prints the median
# wall-time ratio (program / loop) as the last line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QS_BUILD_DIR:-$here/build}"
runs="${RUNS:-5}"
files="${FILES:-20}"

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
# Installs what is missing (packages, bc) and builds.
QS_BUILD_DIR="$build" "$here/scripts/setup.sh" >/dev/null
prog="$build/free-quillstone"
ffmpeg_bin="$(command -v ffmpeg)"

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-batch-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out-prog" "$work/out-loop" "$work/config/Velmora" "$work/runtime"
chmod 700 "$work/runtime"

echo "generating $files clips of 10 s..." >&2
for i in $(seq -w 1 "$files"); do
  "$ffmpeg_bin" -nostdin -y -hide_banner -loglevel error \
    -f lavfi -i "testsrc2=size=320x240:rate=25:duration=10" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=10" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -ac 2 -shortest \
    "$work/in/clip$i.mkv"
done

# The program's settings: output folder, no questions, no update check; the
# default preset (MP3, 44100 Hz, stereo, 160 kbit/s).
cat >"$work/config/Velmora/brantik.conf" <<CONF
[Settings]
output=$work/out-prog
askoverwrite=0
checkupdates=0
openfolder=0
samefolder=0
CONF

run_prog() {
  rm -f "$work/out-prog"/*
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "$prog" /AUTOMATE "$work/in" >/dev/null 2>&1
}

run_loop() {
  rm -f "$work/out-loop"/*
  for f in "$work/in"/*.mkv; do
    n="$(basename "${f%.*}")"
    "$ffmpeg_bin" -y -i "$f" -map_metadata 0:g -id3v2_version 3 -map 0:a:0 -vn \
      -acodec libmp3lame -ar 44100 -ac 2 -b:a 160k "$work/out-loop/$n.mp3" </dev/null >/dev/null 2>&1
  done
}

now() { date +%s.%N; }

ratios=()
for r in $(seq 1 "$runs"); do
  # Alternate which side goes first so caches and machine load favour neither.
  if [ $((r % 2)) -eq 1 ]; then
    t0=$(now); run_loop; t1=$(now); run_prog; t2=$(now)
    loop=$(echo "$t1 - $t0" | bc -l); prog_t=$(echo "$t2 - $t1" | bc -l)
  else
    t0=$(now); run_prog; t1=$(now); run_loop; t2=$(now)
    prog_t=$(echo "$t1 - $t0" | bc -l); loop=$(echo "$t2 - $t1" | bc -l)
  fi
  got=$(ls "$work/out-prog" | grep -c '\.mp3$' || true)
  if [ "$got" -ne "$files" ]; then
    echo "run $r: the program wrote $got of $files files" >&2
    exit 1
  fi
  ratio=$(echo "$prog_t / $loop" | bc -l)
  printf 'run %d: loop %.2f s, program %.2f s, ratio %.3f\n' "$r" "$loop" "$prog_t" "$ratio"
  ratios+=("$ratio")
done

median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}')
printf 'batch: ratio %.3f (goal <= 1.05)\n' "$median"
