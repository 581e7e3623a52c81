#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources without a build folder (the
# `update_translations` target of a configured build does the same).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
mapfile -t sources < <(ls app/*.cpp app/*.h list/*.cpp list/*.h settings/*.cpp settings/*.h \
  presets/*.cpp presets/*.h player/*.cpp player/*.h probe/*.cpp probe/*.h engine/*.cpp engine/*.h \
  update/*.cpp update/*.h desktop/*.cpp desktop/*.h)
"$LUPDATE" -no-obsolete -locations none "${sources[@]}" -ts translations/free-quillstone_*.ts "$@"
