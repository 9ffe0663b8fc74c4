#!/usr/bin/env bash
# Configures and builds into build/ (or $CALCTOOL_BUILD_DIR); any arguments
# are further cmake settings (-DNAME=VALUE).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${CALCTOOL_BUILD_DIR:-$ROOT/build}"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
