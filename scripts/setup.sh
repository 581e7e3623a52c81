#!/usr/bin/env bash
# Installs the Debian packages the program needs (only those missing), then
# configures and builds it into ./build (or $QS_BUILD_DIR). Idempotent and quick
# when nothing changed. Arguments, if any, go to the CMake configure step
# (e.g. -DQS_SANITIZE=ON), which then runs every time.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libavformat-dev libavcodec-dev libavutil-dev libavfilter-dev libswscale-dev libswresample-dev
  libsdl2-dev libsdl2-image-dev libffmpegthumbnailer-dev
  ffmpeg ffmpegthumbnailer xvfb xauth xdg-utils fonts-dejavu-core
  bc time parallel dbus dunst at-spi2-core clang-format
  python3-mutagen
)

# shellcheck source=scripts/packages.sh
source scripts/packages.sh
install_missing "${PACKAGES[@]}"

BUILD_DIR=${QS_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$BUILD_DIR"
