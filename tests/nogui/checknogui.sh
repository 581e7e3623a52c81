#!/usr/bin/env bash
# Checks the program built without the window: it links no Qt Widgets or Qt
# Gui, no SDL and no thumbnailer, prints its help in German for a German
# desktop, says so without --automate (in German too), and converts a generated
# clip in the automatic mode and as a folder watcher.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

libs=$(ldd "$program")
if grep -E 'libQt6(Widgets|Gui|Svg|OpenGL|XcbQpa)|libSDL2|libffmpegthumbnailer' <<<"$libs"; then
  echo "FAIL: the program without the window links the libraries above" >&2
  exit 1
fi
echo "links $(wc -l <<<"$libs") libraries, none of the window's"

"$program" --version | grep -q '^Free Quillstone '
# The translations are inside the program: the help follows the desktop's
# language without a window, and English stays the source text.
LANGUAGE=de LANG=C.UTF-8 "$program" --help | grep -q '^Aufruf: free-quillstone \[Optionen\]'
LANGUAGE=de LANG=C.UTF-8 "$program" --help | grep -q -- '^  -h, --help               Diese Hilfe ausgeben und beenden\.$'
LANGUAGE=en LANG=C.UTF-8 "$program" --help | grep -q '^Usage: free-quillstone \[options\]'
echo "German help without the window"
if "$program" "$scratch" 2>"$scratch/err"; then
  echo "FAIL: without --automate the program should refuse" >&2
  exit 1
fi
grep -q -- '--automate' "$scratch/err"
# ...in the desktop's language.
if LANGUAGE=de LANG=C.UTF-8 "$program" "$scratch" 2>"$scratch/err"; then
  echo "FAIL: without --automate the program should refuse" >&2
  exit 1
fi
grep -q '^free-quillstone: diese Version hat kein Fenster; mit --automate' "$scratch/err"

export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=160x120:rate=10 -f lavfi -i sine=frequency=440 \
  -t 2 -c:v mpeg4 -c:a ac3 -shortest "$scratch/clip.mkv"
mkdir "$scratch/out"
"$program" -a -q -f flac -o "$scratch/out" "$scratch/clip.mkv"
test -s "$scratch/out/clip.flac"
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$scratch/out/clip.flac")
awk -v d="$duration" 'BEGIN { exit !(d > 1.9 && d < 2.1) }'
echo "converted clip.mkv to a ${duration} s FLAC file without the window"

# The folder watcher: a clip dropped into the folder, then SIGTERM.
mkdir "$scratch/inbox" "$scratch/watched"
XDG_STATE_HOME="$scratch/state" "$program" --watch --settle 0.5 -f flac -o "$scratch/watched" "$scratch/inbox" \
  >"$scratch/watch.out" 2>"$scratch/watch.err" &
watcher=$!
cp "$scratch/clip.mkv" "$scratch/inbox/dropped.mkv"
for _ in $(seq 1 600); do
  grep -q '^Done: ' "$scratch/watch.out" && break
  sleep 0.2
done
kill -TERM "$watcher"
status=0
wait "$watcher" || status=$?
if ! grep -q '^Done: ' "$scratch/watch.out" || [ "$status" -ne 0 ]; then
  cat "$scratch/watch.out" "$scratch/watch.err" >&2
  echo "FAIL: the watcher did not convert the dropped clip and stop with 0 (exit $status)" >&2
  exit 1
fi
test -s "$scratch/watched/dropped.flac"
echo "converted a clip dropped into a watched folder without the window"
