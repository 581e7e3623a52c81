#!/usr/bin/env bash
# The core builds without the window: no file of a core folder may include a
# header of Qt's GUI modules, of SDL, or of a window folder.
#   checklayers.sh SOURCE_DIR "CORE FOLDERS" "WINDOW FOLDERS" QT_HEADERS_DIR
set -euo pipefail
src=$1
read -r -a core <<<"$2"
read -r -a window <<<"$3"
qt_headers=$4

# Every header name Qt's GUI modules offer, as <QWidget> or <QtWidgets/QWidget>.
declare -A gui_header=()
for module in QtGui QtWidgets QtSvg QtSvgWidgets QtDBus QtTest QtOpenGL QtOpenGLWidgets; do
  [ -d "$qt_headers/$module" ] || continue
  gui_header[$module]=1
  for h in "$qt_headers/$module"/*; do
    gui_header[${h##*/}]=1
  done
done
if [ ${#gui_header[@]} -eq 0 ]; then
  echo "no Qt GUI headers under $qt_headers" >&2
  exit 2
fi
window_pattern=$(IFS='|'; echo "${window[*]}")

found=0
checked=0
for folder in "${core[@]}"; do
  for file in "$src/$folder"/*.cpp "$src/$folder"/*.h; do
    [ -e "$file" ] || continue
    checked=$((checked + 1))
    while IFS= read -r line; do
      number=${line%%:*}
      text=${line#*:}
      header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$text")
      module=${header%%/*}
      bad=
      if [[ $header == SDL* || $header == */SDL* ]]; then
        bad="SDL"
      elif [[ $header == */* ]] && [[ $header =~ ^($window_pattern)/ ]]; then
        bad="window folder $module"
      elif [[ $header == */* ]] && [ -n "${gui_header[$module]:-}" ]; then
        bad="Qt module $module"
      elif [[ $header != */* ]] && [ -n "${gui_header[$header]:-}" ] && [[ $text == *"<"* ]]; then
        bad="Qt GUI header"
      fi
      if [ -n "$bad" ]; then
        echo "${file#"$src"/}:$number: includes $header ($bad)"
        found=$((found + 1))
      fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
  done
done
if [ "$found" -gt 0 ]; then
  echo "FAIL: $found window includes in core folders" >&2
  exit 1
fi
echo "$checked core files include no window header"
