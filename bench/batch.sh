#!/usr/bin/env bash
# Batch benchmark: 20 generated 10 s videos converted to MP3 by the program's
# automatic mode (jobs: Auto, one per core), against the same ffmpeg commands
# run (a) one after the other by a shell loop and (b) two at a time by
# xargs -P2. Runs rotate their order; prints the median wall-time ratio
# against (b), then against (a) as the last line.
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

# shellcheck source=bench/clips.sh
source "$here/bench/clips.sh"
echo "generating $files clips of 10 s..." >&2
for i in $(seq -w 1 "$files"); do
  make_clip "$work/in/clip$i.mkv" 320x240 10 440 44100 ultrafast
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
jobs=0
coverart=0
CONF

run_prog() {
  rm -f "$work/out-prog"/*
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "$prog" /AUTOMATE "$work/in" >/dev/null 2>&1
}

one_file() {
  n="$(basename "${1%.*}")"
  "$ffmpeg_bin" -y -i "$1" -map_metadata 0:g -id3v2_version 3 -map 0:a:0 -vn \
    -acodec libmp3lame -ar 44100 -ac 2 -b:a 160k "$2/$n.mp3" </dev/null >/dev/null 2>&1
}
export -f one_file
export ffmpeg_bin

run_loop() {
  rm -f "$work/out-loop"/*
  for f in "$work/in"/*.mkv; do
    one_file "$f" "$work/out-loop"
  done
}

run_xargs() {
  rm -f "$work/out-loop"/*
  printf '%s\0' "$work/in"/*.mkv | xargs -0 -P2 -I{} bash -c 'one_file "$1" "$2"' _ {} "$work/out-loop"
}


now() { date +%s.%N; }
timed() { local t0 t1; t0=$(now); "$@"; t1=$(now); echo "$t1 - $t0" | bc -l; }

# One untimed run of each side first: the first start of a program after a
# build reads its libraries from disk, which no later round does.
run_loop; run_xargs; run_prog

ratios_loop=()
ratios_xargs=()
for r in $(seq 1 "$runs"); do
  # Rotate which side goes first so caches and machine load favour none.
  case $((r % 3)) in
    1) loop=$(timed run_loop); par=$(timed run_xargs); prog_t=$(timed run_prog) ;;
    2) prog_t=$(timed run_prog); loop=$(timed run_loop); par=$(timed run_xargs) ;;
    0) par=$(timed run_xargs); prog_t=$(timed run_prog); loop=$(timed run_loop) ;;
  esac
  got=$(ls "$work/out-prog" | grep -c '\.mp3$' || true)
  if [ "$got" -ne "$files" ]; then
    echo "run $r: the program wrote $got of $files files" >&2
    exit 1
  fi
  ra=$(echo "$prog_t / $loop" | bc -l)
  rb=$(echo "$prog_t / $par" | bc -l)
  printf 'run %d: loop %.2f s, xargs -P2 %.2f s, program %.2f s, ratio %.3f / %.3f\n' "$r" "$loop" "$par" "$prog_t" "$ra" "$rb"
  ratios_loop+=("$ra")
  ratios_xargs+=("$rb")
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
printf 'batch against xargs -P2: ratio %.3f (goal <= 1.05)\n' "$(median "${ratios_xargs[@]}")"
printf 'batch: ratio %.3f (goal <= 0.55)\n' "$(median "${ratios_loop[@]}")"
