#!/usr/bin/env bash
# Conversion engine benchmark: a 60 s 1080p H.264 + AAC clip converted to
# MP3 320k by the raw encoder and through ConversionJob with the same
# arguments, alternating. Prints the median wall-time ratio (job / raw), the
# job's own CPU time against the encoder's, and what checking the finished
# output (source track length + output length and codec) costs per job.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${QS_BUILD_DIR:-build}
RUNS=${RUNS:-5}

# shellcheck source=bench/engineclip.sh
source bench/engineclip.sh bench_engine bench_outputcheck
BENCH="$BUILD_DIR/bench/bench_engine"
CHECK="$BUILD_DIR/bench/bench_outputcheck"

AUDIO="-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k"
OUT_RAW="$MEDIA/engine-raw.mp3"
OUT_JOB="$MEDIA/engine-job.mp3"
now() { date +%s.%N; }

ratios=()
job_cpu=()
enc_cpu=()
checks=()
check_shares=()
for i in $(seq 1 "$RUNS"); do
  t0=$(now)
  # Same argument vector as the job builds (see ConvertArguments).
  # shellcheck disable=SC2086
  "$FFMPEG" -nostdin -y -i "file:$INPUT" -map_metadata 0:g -id3v2_version 3 -map 0:a:0 -vn $AUDIO \
    "file:$OUT_RAW" 2>/dev/null
  t1=$(now)
  line=$("$BENCH" "$FFMPEG" "$INPUT" "$OUT_JOB" "$AUDIO")
  t2=$(now)
  raw=$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}')
  job=$(awk -v a="$t1" -v b="$t2" 'BEGIN {print b - a}')
  ratio=$(awk -v r="$raw" -v j="$job" 'BEGIN {print j / r}')
  jc=$(sed -E 's/.*job_cpu=([0-9.]+).*/\1/' <<<"$line")
  ec=$(sed -E 's/.*encoder_cpu=([0-9.]+).*/\1/' <<<"$line")
  printf 'run %d: raw %.3f s, job %.3f s, ratio %.4f | %s\n' "$i" "$raw" "$job" "$ratio" "$line"
  case "$line" in result=ok*) ;; *) echo "job failed: $line" >&2; exit 1 ;; esac
  ratios+=("$ratio")
  job_cpu+=("$jc")
  enc_cpu+=("$ec")
  check_line=$("$CHECK" "$INPUT" "$OUT_JOB" mp3) || { echo "output check failed: $check_line" >&2; exit 1; }
  ck=$(sed -E 's/.*check=([0-9.]+).*/\1/' <<<"$check_line")
  checks+=("$ck")
  check_shares+=("$(awk -v c="$ck" -v j="$job" 'BEGIN {print 100 * c / j}')")
  printf '        output check %s\n' "$check_line"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
mjc=$(median "${job_cpu[@]}")
mec=$(median "${enc_cpu[@]}")
share=$(awk -v j="$mjc" -v e="$mec" 'BEGIN {print 100 * j / e}')
printf 'job own CPU per job (median): %.4f s; encoder CPU: %.3f s; share %.3f %% (goal < 1 %%)\n' "$mjc" "$mec" "$share"
printf 'output check per job (median): %.2f ms, %.3f %% of the job (goal < 5 %%)\n' \
  "$(awk -v c="$(median "${checks[@]}")" 'BEGIN {print 1000 * c}')" "$(median "${check_shares[@]}")"
printf 'engine: ratio %.4f (goal <= 1.02)\n' "$(median "${ratios[@]}")"
