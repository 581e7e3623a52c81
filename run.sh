#!/usr/bin/env bash
# Sets up and builds (when needed), then starts Free Quillstone with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" >&2
exec "$here/${QS_BUILD_DIR:-build}/free-quillstone" "$@"
