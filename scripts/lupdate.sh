#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources without a build folder (the
# `update_translations` target of a configured build does the same).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
mapfile -t sources < <(ls app/main.cpp {engine,media,presets,settings,list,batch,runs,listview,player,update,window,desktop}/*.{cpp,h} 2>/dev/null)
"$LUPDATE" -no-obsolete -locations none "${sources[@]}" -ts translations/free-quillstone_*.ts "$@"
