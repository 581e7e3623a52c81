#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder and checks it:
# its file list and its Depends; then, as root only, installs it with
# apt-get, runs the installed program (--version, and an automatic
# conversion without any display) and removes the package again, also when a
# check fails. A package that was installed before the test is left alone.
# Usage: checkpackage.sh <cpack> <build dir> <scratch dir>
set -uo pipefail
cpack=$1 build_dir=$2 scratch=$3
package=free-quillstone
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"

echo "== building the package"
if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack failed" >&2
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/${package}_*.deb)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: expected one ${package}_<version>_<arch>.deb in $scratch/out, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
echo "package: $(basename "$deb") (version $version, $arch)"
[ "$(basename "$deb")" = "${package}_${version}_${arch}.deb" ] ||
  fail "file name is not ${package}_${version}_${arch}.deb"

echo "== file list"
listing=$(dpkg-deb -c "$deb")
for f in ./usr/lib/free-quillstone/free-quillstone \
         ./usr/lib/free-quillstone/brantik.html \
         ./usr/share/applications/example.velmora.FreeQuillstone.desktop \
         ./usr/share/metainfo/example.velmora.FreeQuillstone.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/free-quillstone.svg \
         ./usr/share/man/man1/free-quillstone.1.gz \
         ./usr/share/bash-completion/completions/free-quillstone \
         ./usr/lib/systemd/user/free-quillstone-watch@.service; do
  grep -qE " ${f//./\\.}\$" <<<"$listing" || fail "package lacks $f"
done
grep -qE '^l.* \./usr/bin/free-quillstone -> \.\./lib/free-quillstone/free-quillstone$' <<<"$listing" ||
  fail "package lacks the link /usr/bin/free-quillstone -> ../lib/free-quillstone/free-quillstone"
if grep -qvE ' \./usr(/|$)' <<<"$listing"; then
  fail "package has files outside /usr: $(grep -vE ' \./usr(/|$)' <<<"$listing" | head -3)"
fi

echo "== Depends"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in ffmpeg libqt6widgets6 libavformat59 libavfilter8 libsdl2; do
  grep -qE "(^|, )$d" <<<"$depends" || fail "Depends lacks $d"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing the package needs root; the package itself checked out"
  exit $((failures > 0))
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIPPED: $package is installed on this machine already; not touching it"
  exit $((failures > 0))
fi

# One package test at a time on this machine (several build folders).
lock_dir=/run/lock
[ -d "$lock_dir" ] && [ -w "$lock_dir" ] || lock_dir=/tmp
exec 9>"$lock_dir/free-quillstone-package-test.lock"
flock 9

export DEBIAN_FRONTEND=noninteractive
apt_get() {
  apt-get -o DPkg::Lock::Timeout=600 -q "$@"
}
remove_package() {
  echo "== removing the package"
  if ! apt_get remove -y "$package" >"$scratch/remove.log" 2>&1; then
    cat "$scratch/remove.log" >&2
    echo "FAIL: apt-get remove failed" >&2
    return 1
  fi
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    echo "FAIL: $package is still installed" >&2
    return 1
  fi
}
trap 'remove_package || exit 1' EXIT
trap 'exit 2' INT TERM HUP

echo "== installing with apt-get"
if ! apt_get install -y --no-install-recommends "$deb" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  fail "apt-get install failed"
  exit 1
fi

[ "$(readlink -f /usr/bin/free-quillstone)" = /usr/lib/free-quillstone/free-quillstone ] ||
  fail "/usr/bin/free-quillstone does not lead to /usr/lib/free-quillstone/free-quillstone"
[ "$(man -w free-quillstone 2>/dev/null)" = /usr/share/man/man1/free-quillstone.1.gz ] ||
  fail "man does not find the manual page"

# The installed program runs without any display, settings in a scratch folder.
home=$scratch/home
mkdir -p "$home/config" "$home/runtime" "$home/out"
chmod 700 "$home/runtime"
run_installed() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    timeout -k 10 120 /usr/bin/free-quillstone "$@"
}

echo "== free-quillstone --version"
out=$(run_installed --version 2>&1)
rc=$?
echo "$out"
if [ "$rc" -ne 0 ]; then
  fail "--version exited with $rc"
elif ! grep -qF "$version" <<<"$out"; then
  fail "--version does not print $version"
fi

echo "== automatic conversion"
clip=$scratch/clip.mkv
if ! ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=160x120:rate=25:duration=1 \
    -f lavfi -i sine=frequency=440:duration=1 -c:v mpeg4 -c:a aac -shortest "$clip"; then
  fail "ffmpeg could not make the test clip"
else
  run_installed --automate -o "$home/out" "$clip" >"$scratch/automate.log" 2>&1
  rc=$?
  cat "$scratch/automate.log"
  [ "$rc" -eq 0 ] || fail "--automate exited with $rc"
  if ! find "$home/out" -name '*.mp3' -size +0 | grep -q .; then
    fail "no MP3 in $home/out after --automate"
  fi
fi

echo "failures: $failures"
exit $((failures > 0))
