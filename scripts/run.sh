#!/usr/bin/env bash
# Installs what is missing, builds, and runs the sample host with the window.
# Without a display the sample host runs on Qt's offscreen platform and
# writes a screenshot of every page into the folder given (default: shots/).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${CALCTOOL_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$BUILD/demo/calctool-demo" --module "$BUILD/libcalctool.so" "$@"
fi
SHOTS="${1:-$ROOT/shots}"
echo "No display: writing a screenshot of every page into $SHOTS"
QT_QPA_PLATFORM=offscreen exec "$BUILD/demo/calctool-script" --shots "$SHOTS"
