#!/usr/bin/env bash
# Sets up and builds (when needed), then makes the Debian package
# <build dir>/free-quillstone_<version>_<arch>.deb with CPack.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
cd "$here/${QS_BUILD_DIR:-build}"
cpack -G DEB
