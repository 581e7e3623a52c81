#!/usr/bin/env bash
# The code follows .clang-format: lists every C++ file that clang-format
# would change, and fails when there is one.
#   checkformat.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
src=$1
clang_format=${2:-clang-format}
cd "$src"
mapfile -d '' files < <(find app engine media presets settings list batch runs listview player update window \
  desktop resources tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
unformatted=0
for f in "${files[@]}"; do
  if ! "$clang_format" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "$f: not formatted (clang-format -i $f)"
    unformatted=$((unformatted + 1))
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "FAIL: $unformatted of ${#files[@]} files differ from .clang-format" >&2
  exit 1
fi
echo "${#files[@]} files follow .clang-format"
