#!/usr/bin/env bash
# Preview player benchmark: CPU seconds per second of media while the player
# shows a 60 s 1080p H.264 + AAC clip in the side pane's 319×200 area, against
# ffplay showing the same file at -x 319 -y 200, alternating, in one Xvfb
# session with SDL's dummy sound driver. Prints both CPU rates, the ratio
# (ours / ffplay), the A/V offsets each player reports, and how late our
# pictures reached the screen against the playback clock (goal: none later
# than one frame interval). The machine's load average is printed with each
# run: other work on the machine inflates CPU times.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${QS_BUILD_DIR:-build}
RUNS=${RUNS:-5}

if [ -z "${QS_BENCH_IN_XVFB:-}" ]; then
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    ./scripts/setup.sh >/dev/null
  fi
  cmake "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" --target bench_player >/dev/null
  exec env QS_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
BENCH="$BUILD_DIR/bench/bench_player"
FFMPEG=$(command -v ffmpeg)
FFPLAY=$(command -v ffplay)
MEDIA="$BUILD_DIR/bench-media"
mkdir -p "$MEDIA"
INPUT="$MEDIA/player-60s-1080p.mkv"
# shellcheck source=bench/clips.sh
source bench/clips.sh
make_clip "$INPUT" 1920x1080 60 440 48000 veryfast -b:a 192k
MEDIA_S=$("${FFMPEG%ffmpeg}ffprobe" -v error -show_entries format=duration -of csv=p=0 "$INPUT" 2>/dev/null || echo 60)

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cpu_of() { awk '{print $1 + $2}' "$1"; }
median() { sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2] + a[NR/2+1]) / 2}'; }

ours=() peer=() ratios=() ours_av=() peer_av=() late_max=() late_beyond=()
for i in $(seq 1 "$RUNS"); do
  /usr/bin/time -f "%U %S" -o "$TMP/ours.time" "$BENCH" "$INPUT" >"$TMP/ours.out" 2>"$TMP/ours.err"
  /usr/bin/time -f "%U %S" -o "$TMP/peer.time" \
    "$FFPLAY" -hide_banner -autoexit -x 319 -y 200 -loglevel info "$INPUT" </dev/null 2>"$TMP/peer.err" >/dev/null
  o=$(awk -v c="$(cpu_of "$TMP/ours.time")" -v m="$MEDIA_S" 'BEGIN {printf "%.4f", c / m}')
  p=$(awk -v c="$(cpu_of "$TMP/peer.time")" -v m="$MEDIA_S" 'BEGIN {printf "%.4f", c / m}')
  r=$(awk -v a="$o" -v b="$p" 'BEGIN {printf "%.3f", a / b}')
  field() { awk -v k="$1" '{for (i = 1; i < NF; i++) if ($i == k) print $(i+1)}' "$TMP/ours.out"; }
  oav=$(field av_offset_ms)
  # ffplay's status line: "<clock> A-V: <seconds> fd= ..."; median over the run, in ms.
  pav=$(tr '\r' '\n' <"$TMP/peer.err" | grep -o 'A-V: *[-0-9.]*' | awk '{print $2 * 1000}' | median)
  echo "run $i: ours ${o} cpu-s/s (A-V ${oav} ms), ffplay ${p} cpu-s/s (A-V ${pav:-?} ms), ratio ${r}, load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "       pictures: $(field shown) shown, $(field superseded) replaced unseen; first late $(field late_first_ms) ms, then late median $(field late_median_ms) ms, p99 $(field late_p99_ms) ms, max $(field late_max_ms) ms; later than one frame interval ($(field frame_interval_ms) ms): $(field late_beyond_interval)"
  ours+=("$o"); peer+=("$p"); ratios+=("$r"); ours_av+=("$oav"); peer_av+=("${pav:-0}")
  late_max+=("$(field late_max_ms)"); late_beyond+=("$(field late_beyond_interval)")
done

echo "ours:   median $(printf '%s\n' "${ours[@]}" | median) CPU s per media s, A/V offset median $(printf '%s\n' "${ours_av[@]}" | median) ms (picture minus sound clock)"
echo "ffplay: median $(printf '%s\n' "${peer[@]}" | median) CPU s per media s, A/V offset median $(printf '%s\n' "${peer_av[@]}" | median) ms (ffplay's A-V)"
echo "lateness after the first picture: max over runs $(printf '%s\n' "${late_max[@]}" | sort -g | tail -1) ms, pictures later than one frame interval: $(printf '%s\n' "${late_beyond[@]}" | paste -sd+ | bc) in ${RUNS} runs (goal 0)"
echo "player: ratio $(printf '%s\n' "${ratios[@]}" | median) (goal <= 0.8)"
