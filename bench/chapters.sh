#!/usr/bin/env bash
# Chapter split benchmark: a generated 10 min video with 10 chapters of a
# minute, converted by the program's automatic mode once split by chapters
# (ten files) and once whole (one file), to MP3 and to FLAC. Runs alternate
# their order. Then the two ways to split with ffmpeg alone, for the
# record: one run per chapter (-ss/-t on the input, as the program does)
# against one run with ten outputs (atrim/asetpts per output). Prints the
# median wall-time ratio split / whole as the last line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QS_BUILD_DIR:-$here/build}"
runs="${RUNS:-5}"

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
# Installs what is missing (packages, bc) and builds.
QS_BUILD_DIR="$build" "$here/scripts/setup.sh" >/dev/null
prog="$build/free-quillstone"
ffmpeg_bin="$(command -v ffmpeg)"

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-chapters-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out" "$work/raw" "$work/config/Velmora" "$work/runtime"
chmod 700 "$work/runtime"

# shellcheck source=bench/clips.sh
source "$here/bench/clips.sh"
{
  echo ";FFMETADATA1"
  for i in $(seq 0 9); do
    printf '[CHAPTER]\nTIMEBASE=1/1000\nSTART=%d\nEND=%d\ntitle=Chapter %d\n' $((i * 60000)) $(((i + 1) * 60000)) $((i + 1))
  done
} >"$work/chapters.txt"
echo "generating a 10 min video with 10 chapters..." >&2
clip="$build/bench-chapters-600.mkv"
make_clip "$clip" 320x240 600 440 48000 ultrafast -f ffmetadata -i "$work/chapters.txt" -map 0:v -map 1:a -map_chapters 2
ln -s "$clip" "$work/in/film.mkv"

settings() {
  cat >"$work/config/Velmora/brantik.conf" <<CONF
[Settings]
output=$work/out
askoverwrite=0
checkupdates=0
openfolder=0
samefolder=0
jobs=0
splitchapters=$1
CONF
}

run_prog() { # <format> <split 0|1>
  rm -rf "${work:?}/out"/*
  settings "$2"
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "$prog" -a -f "$1" "$work/in/film.mkv" >/dev/null 2>&1
}

now() { date +%s.%N; }
timed() { local t0 t1; t0=$(now); "$@"; t1=$(now); echo "$t1 - $t0" | bc -l; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# ffmpeg alone: ten runs with -ss/-t on the input, or one run with ten outputs.
raw_runs() { # <codec args...>
  rm -f "$work/raw"/*
  for i in $(seq 0 9); do
    "$ffmpeg_bin" -nostdin -y -v error -ss $((i * 60)) -t 60 -i "$clip" -map 0:a:0 -vn "$@" "$work/raw/$i.out"
  done
}
raw_outputs() { # <codec args...>
  rm -f "$work/raw"/*
  local args=()
  for i in $(seq 0 9); do
    args+=(-map 0:a:0 -vn -af "atrim=start=$((i * 60)):end=$(((i + 1) * 60)),asetpts=PTS-STARTPTS" "$@" "$work/raw/$i.out")
  done
  "$ffmpeg_bin" -nostdin -y -v error -i "$clip" "${args[@]}"
}

run_prog mp3 0; run_prog mp3 1

all=()
for format in mp3 flac; do
  ratios=()
  for r in $(seq 1 "$runs"); do
    if [ $((r % 2)) -eq 1 ]; then
      whole=$(timed run_prog "$format" 0); split=$(timed run_prog "$format" 1)
    else
      split=$(timed run_prog "$format" 1)
      got=$(find "$work/out" -name "*.$format" | wc -l)
      whole=$(timed run_prog "$format" 0)
    fi
    [ $((r % 2)) -eq 1 ] && got=$(find "$work/out" -name "*.$format" | wc -l)
    if [ "$got" -ne 10 ]; then
      echo "$format run $r: the split wrote $got of 10 files" >&2
      exit 1
    fi
    ratio=$(echo "$split / $whole" | bc -l)
    printf '%s run %d: whole %.2f s, split %.2f s, ratio %.3f\n' "$format" "$r" "$whole" "$split" "$ratio"
    ratios+=("$ratio")
    all+=("$ratio")
  done
  printf '%s: split / whole ratio %.3f\n' "$format" "$(median "${ratios[@]}")"
done

for format in mp3 flac; do
  if [ "$format" = mp3 ]; then codec=(-f mp3 -c:a libmp3lame -b:a 160k); else codec=(-f flac -c:a flac); fi
  per=(); one=()
  for r in $(seq 1 "$runs"); do
    per+=("$(timed raw_runs "${codec[@]}")")
    one+=("$(timed raw_outputs "${codec[@]}")")
  done
  printf 'ffmpeg %s: one run per chapter %.2f s, one run with ten outputs %.2f s\n' "$format" \
    "$(median "${per[@]}")" "$(median "${one[@]}")"
done

printf 'chapters: ratio %.3f\n' "$(median "${all[@]}")"
