# Sourced by bench/engine.sh and bench/copy.sh after BUILD_DIR is set: builds
# the given helper targets and sets FFMPEG, MEDIA and INPUT, the 60 s 1080p
# H.264 + AAC clip both time (generated once into the build folder).
QS_BUILD_DIR="$BUILD_DIR" ./scripts/setup.sh >/dev/null
cmake --build "$BUILD_DIR" --target "$@" >/dev/null
FFMPEG=$(command -v ffmpeg)

MEDIA="$BUILD_DIR/bench-media"
mkdir -p "$MEDIA"
INPUT="$MEDIA/engine-60s-1080p.mkv"
if [ ! -s "$INPUT" ]; then
  echo "generating $INPUT ..." >&2
  "$FFMPEG" -nostdin -y -hide_banner -loglevel error \
    -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=60" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=60" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -shortest \
    "$MEDIA/.tmp-engine.mkv"
  mv "$MEDIA/.tmp-engine.mkv" "$INPUT"
fi
