# Sourced by bench/engine.sh and bench/copy.sh after BUILD_DIR is set: builds
# the given helper targets and sets FFMPEG, MEDIA and INPUT, the 60 s 1080p
# H.264 + AAC clip both time (generated once into the build folder).
QS_BUILD_DIR="$BUILD_DIR" ./scripts/setup.sh >/dev/null
cmake --build "$BUILD_DIR" --target "$@" >/dev/null
FFMPEG=$(command -v ffmpeg)

MEDIA="$BUILD_DIR/bench-media"
mkdir -p "$MEDIA"
INPUT="$MEDIA/engine-60s-1080p.mkv"
# shellcheck source=bench/clips.sh
source bench/clips.sh
make_clip "$INPUT" 1920x1080 60 440 48000 ultrafast -b:a 192k
