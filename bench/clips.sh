# Sourced by the benchmarks: make_clip generates one test clip with ffmpeg's
# lavfi sources, testsrc2 pictures and a sine tone, H.264 + AAC stereo.
#
#   make_clip <file> <width>x<height> <seconds> <tone Hz> <sample rate> <x264 preset> [output options...]
#
# A file that is already there is kept (clips are cached in the build
# folder); a new one is written under a temporary name first, so a killed
# run leaves no half file behind.
make_clip() {
  local file=$1 size=$2 seconds=$3 tone=$4 rate=$5 preset=$6
  shift 6
  [ -s "$file" ] && return 0
  ffmpeg -nostdin -y -hide_banner -loglevel error \
    -f lavfi -i "testsrc2=size=$size:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=$tone:sample_rate=$rate:duration=$seconds" \
    "$@" -c:v libx264 -preset "$preset" -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$file.tmp.mkv"
  mv "$file.tmp.mkv" "$file"
}
