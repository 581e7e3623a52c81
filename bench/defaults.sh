#!/usr/bin/env bash
# Defaults benchmark: 24 generated 15 s 720p videos converted by the
# program's automatic mode with its default settings (MP3 preset, cover
# picture, tags; --no-config, two jobs) against the plainest peer, xargs -P2
# running `ffmpeg -i CLIP -vn -c:a libmp3lame -b:a 160k OUT.mp3` (no cover,
# no check). A second program run also normalises the loudness. Runs rotate
# their order; every program output is checked (count, cover, length).
# Prints the loudness figure first; last line "defaults: ratio <median>
# (goal <= 1.05)" for the defaults. Exits 1 when a goal is missed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
BUILD_DIR=${QS_BUILD_DIR:-build}
RUNS=${RUNS:-5}
FILES=${FILES:-24}
GOAL=1.05
GOAL_LOUDNESS=1.60
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here}

QS_BUILD_DIR="$BUILD_DIR" ./scripts/setup.sh >/dev/null
cmake --build "$BUILD_DIR" --target free-quillstone >/dev/null
prog="$(cd "$BUILD_DIR" && pwd)/free-quillstone"
ffmpeg_bin="$(command -v ffmpeg)"

# 15 s, 1280x720 at 30 fps, H.264 + AAC 48 kHz stereo, each a little
# different; made once into the build folder.
MEDIA="$BUILD_DIR/bench-media/defaults"
mkdir -p "$MEDIA"
echo "generating $FILES clips of 15 s (once)..." >&2
for i in $(seq -w 1 "$FILES"); do
  f="$MEDIA/clip$i.mkv"
  [ -s "$f" ] && continue
  "$ffmpeg_bin" -nostdin -y -hide_banner -loglevel error \
    -f lavfi -i "testsrc2=size=1280x720:rate=30:duration=15" \
    -f lavfi -i "sine=frequency=$((200 + 10#$i * 20)):sample_rate=48000:duration=15" \
    -vf "hue=h=$((10#$i * 15))" -c:v libx264 -preset veryfast -pix_fmt yuv420p \
    -c:a aac -b:a 128k -ac 2 -shortest "$f.tmp.mkv"
  mv "$f.tmp.mkv" "$f"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-defaults-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out-prog" "$work/out-loud" "$work/out-peer" "$work/config/Velmora" "$work/runtime"
chmod 700 "$work/runtime"
# Loudness on, everything else as it comes; nothing else is read.
cat >"$work/config/Velmora/brantik.conf" <<CONF
[Settings]
normalize=1
checkupdates=0
CONF

run_prog() {
  rm -f "$work/out-prog"/*
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$prog" --automate --no-config -j 2 -q -o "$work/out-prog" "$MEDIA" >/dev/null 2>&1
}

run_loud() {
  rm -f "$work/out-loud"/*
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$prog" --automate -j 2 -q -o "$work/out-loud" "$MEDIA" >/dev/null 2>&1
}

# setsid as the program does for its encoders: with the kernel's automatic
# task groups each session gets an equal share of a busy machine, so without
# it the peer's encoders would share one while each of the program's gets one.
one_file() {
  setsid -w "$ffmpeg_bin" -nostdin -y -i "$1" -vn -c:a libmp3lame -b:a 160k "$2/$(basename "${1%.*}").mp3" \
    </dev/null >/dev/null 2>&1
}
export -f one_file
export ffmpeg_bin work prog MEDIA

run_peer() {
  rm -f "$work/out-peer"/*
  printf '%s\0' "$MEDIA"/clip*.mkv | xargs -0 -P2 -I{} bash -c 'one_file "$1" "$2"' _ {} "$work/out-peer"
}

export -f run_prog run_loud run_peer

# Every output there, each with its cover and the whole 15 s (the program
# checks its own files too; this is the benchmark's word on it).
verify() {
  local dir=$1 cover=$2 got n
  got=$(find "$dir" -maxdepth 1 -name '*.mp3' | wc -l)
  if [ "$got" -ne "$FILES" ]; then
    echo "$dir: $got of $FILES files" >&2
    return 1
  fi
  for f in "$dir"/*.mp3; do
    n=$(ffprobe -v error -show_entries stream=codec_name:stream_disposition=attached_pic -of csv=p=0 "$f" | tr '\n' ' ')
    case "$n" in
      "mp3,0 mjpeg,1 ") [ "$cover" = 1 ] || { echo "$f: unexpected cover" >&2; return 1; } ;;
      "mp3,0 ") [ "$cover" = 0 ] || { echo "$f: no cover" >&2; return 1; } ;;
      *) echo "$f: streams $n" >&2; return 1 ;;
    esac
    d=$(ffprobe -v error -select_streams a:0 -show_entries format=duration -of csv=p=0 "$f")
    if [ "$(echo "$d < 14.9" | bc -l)" = 1 ]; then
      echo "$f: only $d s" >&2
      return 1
    fi
  done
}

# Wall time; the CPU time of the run and its children (user + system) goes
# to $work/cpu-<name>, a figure that a busy machine disturbs far less.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" bash -c "$1"
  read -r wall user sys <"$work/time"
  echo "$user + $sys" | bc -l >"$work/cpu-$1"
  echo "$wall"
}

# One untimed run of each first (libraries and clips into memory).
run_peer; run_prog; run_loud
verify "$work/out-prog" 1
verify "$work/out-loud" 1
verify "$work/out-peer" 0

ratios=()
ratios_loud=()
for r in $(seq 1 "$RUNS"); do
  case $((r % 3)) in
    1) peer=$(timed run_peer); prog_t=$(timed run_prog); loud=$(timed run_loud) ;;
    2) prog_t=$(timed run_prog); loud=$(timed run_loud); peer=$(timed run_peer) ;;
    0) loud=$(timed run_loud); peer=$(timed run_peer); prog_t=$(timed run_prog) ;;
  esac
  verify "$work/out-prog" 1
  verify "$work/out-loud" 1
  ra=$(echo "$prog_t / $peer" | bc -l)
  rl=$(echo "$loud / $peer" | bc -l)
  printf 'run %d: xargs -P2 %.2f s, program %.2f s, with loudness %.2f s, ratio %.3f / %.3f' \
    "$r" "$peer" "$prog_t" "$loud" "$ra" "$rl"
  printf ' (CPU %.2f / %.2f / %.2f s)\n' "$(cat "$work/cpu-run_peer")" "$(cat "$work/cpu-run_prog")" \
    "$(cat "$work/cpu-run_loud")"
  ratios+=("$ra")
  ratios_loud+=("$rl")
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
m=$(median "${ratios[@]}")
ml=$(median "${ratios_loud[@]}")
printf 'defaults with loudness: ratio %.3f (goal <= %s)\n' "$ml" "$GOAL_LOUDNESS"
printf 'defaults: ratio %.3f (goal <= %s)\n' "$m" "$GOAL"
if [ "$(echo "$m > $GOAL" | bc -l)" = 1 ] || [ "$(echo "$ml > $GOAL_LOUDNESS" | bc -l)" = 1 ]; then
  exit 1
fi
