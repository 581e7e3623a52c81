#!/usr/bin/env bash
# "Original audio" benchmark: the AAC track of a 60 s 1080p H.264 clip copied
# without re-encoding into .m4a, once by the raw encoder ("-vn -c:a copy") and
# once through ConversionJob with the arguments the program builds for that
# preset, alternating. Prints the median wall-time ratio (job / raw) last, and
# before it how many times faster the copy is than an MP3 320k encode of the
# same track. The cover picture (a separate frame grab) is left out of the
# ratio, as the raw command makes none; its cost is printed on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${QS_BUILD_DIR:-build}
RUNS=${RUNS:-7}

# shellcheck source=bench/engineclip.sh
source bench/engineclip.sh bench_engine
BENCH="$BUILD_DIR/bench/bench_engine"

OUT_RAW="$MEDIA/copy-raw.m4a"
OUT_JOB="$MEDIA/copy-job.m4a"
OUT_MP3="$MEDIA/copy-mp3.mp3"
COVER="$MEDIA/copy-cover.jpg"
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN {print b - a}'; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# Warm the page cache so the first run does not pay for the disk.
cat "$INPUT" >/dev/null

ratios=()
jobs=()
for i in $(seq 1 "$RUNS"); do
  t0=$(now)
  "$FFMPEG" -nostdin -y -i "file:$INPUT" -vn -c:a copy "file:$OUT_RAW" 2>/dev/null
  t1=$(now)
  line=$("$BENCH" "$FFMPEG" "$INPUT" "$OUT_JOB" "-c:a copy")
  case "$line" in result=ok*) ;; *) echo "job failed: $line" >&2; exit 1 ;; esac
  raw=$(elapsed "$t0" "$t1")
  # The job's own wall time, from start() to finished(): it includes starting
  # the encoder, as the raw time does, but not loading the benchmark program.
  job=$(sed -E 's/.*wall=([0-9.]+).*/\1/' <<<"$line")
  ratio=$(awk -v r="$raw" -v j="$job" 'BEGIN {print j / r}')
  printf 'run %d: raw copy %.3f s, job copy %.3f s, ratio %.4f\n' "$i" "$raw" "$job" "$ratio"
  ratios+=("$ratio")
  jobs+=("$job")
done

# The copy must really be one: same packets as the source track.
src=$("$FFMPEG" -nostdin -v error -i "file:$INPUT" -map 0:a:0 -c copy -f md5 -)
out=$("$FFMPEG" -nostdin -v error -i "file:$OUT_JOB" -map 0:a:0 -c copy -f md5 -)
[ "$src" = "$out" ] || { echo "copied track differs from the source: $src vs $out" >&2; exit 1; }

mp3s=()
for i in 1 2 3; do
  line=$("$BENCH" "$FFMPEG" "$INPUT" "$OUT_MP3" "-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k")
  mp3s+=("$(sed -E 's/.*wall=([0-9.]+).*/\1/' <<<"$line")")
done
covers=()
for i in 1 2 3; do
  t0=$(now)
  "$FFMPEG" -nostdin -y -v error -skip_frame nokey -ss 6 -i "file:$INPUT" -frames:v 1 -vf "scale='min(600,iw)':-2" \
    -q:v 3 "file:$COVER"
  t1=$(now)
  covers+=("$(elapsed "$t0" "$t1")")
done

mjob=$(median "${jobs[@]}")
mmp3=$(median "${mp3s[@]}")
printf 'MP3 320k through the job: %.3f s; original audio: %.3f s; %.1f times faster\n' \
  "$mmp3" "$mjob" "$(awk -v m="$mmp3" -v j="$mjob" 'BEGIN {print m / j}')"
printf 'cover picture (frame grab, not in the ratio): %.3f s\n' "$(median "${covers[@]}")"
printf 'copy: ratio %.4f (goal <= 1.05)\n' "$(median "${ratios[@]}")"
