#!/usr/bin/env bash
# Start-up benchmark for both builds (with and without the window): the
# libraries each program loads, and the median wall time of `--version` and
# of a one-file headless run (covers off) on a 2 s clip, against `ffmpeg`
# alone converting the same clip; runs alternate. The build without the
# window is made in build-nogui (or $QS_NOGUI_BUILD_DIR) when missing.
# Prints one line per build and, as its last line, the ratio of the headless
# run of the build without the window to ffmpeg alone.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build="${QS_BUILD_DIR:-build}"
nogui="${QS_NOGUI_BUILD_DIR:-build-nogui}"
runs="${RUNS:-21}"
QS_BUILD_DIR="$build" ./scripts/setup.sh >/dev/null
[ -x "$nogui/free-quillstone" ] || QS_BUILD_DIR="$nogui" ./scripts/setup.sh -DQS_GUI=OFF -DQS_BENCHMARKS=OFF >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-bench-startup-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Velmora" "$work/runtime" "$work/out"
chmod 700 "$work/runtime"
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=320x240:rate=25 -f lavfi -i sine=frequency=440 \
  -t 2 -c:v libx264 -preset ultrafast -c:a aac -shortest "$work/clip.mp4"
cat >"$work/config/Velmora/brantik.conf" <<CONF
[Settings]
output=$work/out
askoverwrite=0
checkupdates=0
coverart=0
CONF
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

now() { date +%s%N; }
# Wall time of one command in ms.
timed() {
  local t0 t1
  t0=$(now)
  "$@" >/dev/null 2>&1
  t1=$(now)
  echo $(((t1 - t0) / 1000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

declare -A times
for i in $(seq 1 "$runs"); do
  for who in gui nogui ffmpeg; do
    case $who in
      gui) prog="$build/free-quillstone" ;;
      nogui) prog="$nogui/free-quillstone" ;;
      ffmpeg) prog= ;;
    esac
    rm -f "$work/out/"*
    if [ -n "$prog" ]; then
      times[$who-version]+="$(timed "$prog" --version) "
      rm -f "$work/out/"*
      times[$who-run]+="$(timed "$prog" -a -q --on-exists overwrite "$work/clip.mp4") "
    else
      times[ffmpeg-run]+="$(timed ffmpeg -nostdin -y -v error -i "$work/clip.mp4" -vn -c:a libmp3lame -b:a 160k "$work/out/clip.mp3") "
    fi
  done
done
ff=$(tr ' ' '\n' <<<"${times[ffmpeg-run]}" | grep . | median)
for who in gui nogui; do
  prog="$build/free-quillstone"
  [ $who = nogui ] && prog="$nogui/free-quillstone"
  libs=$(ldd "$prog" | wc -l)
  v=$(tr ' ' '\n' <<<"${times[$who-version]}" | grep . | median)
  r=$(tr ' ' '\n' <<<"${times[$who-run]}" | grep . | median)
  echo "$who: $libs libraries, --version ${v} ms, one-file run ${r} ms (ffmpeg alone ${ff} ms)"
done
r=$(tr ' ' '\n' <<<"${times[nogui-run]}" | grep . | median)
echo "startup: ratio $(echo "scale=3; $r / $ff" | bc) (one-file run without the window against ffmpeg alone; no goal)"
